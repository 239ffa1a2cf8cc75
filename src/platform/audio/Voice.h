#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <span>

#include "platform/audio/Recording.h"
#include "platform/audio/SoundTransform.h"
#include "platform/audio/VorbisDecoder.h"

namespace platform {

/// A recording on its way to the speakers, decoded as it plays. `mixInto` runs on the device's thread and
/// everything else on the program's.
class Voice {
public:
    static constexpr int kSampleRate = 44100;

    Voice(std::shared_ptr<const Recording> recording, Duration start, int loops, SoundTransform transform);

    void setTransform(SoundTransform transform);
    /// Fades out within one buffer, since a cut would click.
    void stop() { _isStopping = true; }
    bool isFinished() const { return _isFinished; }
    bool isSilent() const { return _isFinished || (_wantedLeft == 0 && _wantedRight == 0); }
    /// Moves on as if it had been mixed for that long. Only while no device is mixing it.
    void skip(Duration time);

    /// Adds the next samples to those in the buffer.
    void mixInto(std::span<StereoSample> buffer);

private:
    bool advance();

    std::shared_ptr<const Recording> _recording;
    VorbisDecoder _decoder;
    Duration _start;
    int _loopsLeft;

    std::array<StereoSample, 1024> _block;
    std::span<const StereoSample> _unread;
    // The output lies `_phase` of the way from `_previous` to `_next`.
    StereoSample _previous;
    StereoSample _next;
    double _phase = 2;

    StereoSample _gain;
    std::atomic<float> _wantedLeft;
    std::atomic<float> _wantedRight;
    std::atomic<bool> _isStopping = false;
    std::atomic<bool> _isFinished = false;
};

}  // namespace platform
