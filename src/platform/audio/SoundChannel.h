#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "platform/audio/SoundTransform.h"
#include "platform/runtime/Timer.h"

namespace platform {

class Recording;
class Voice;

/// One playing of a sound. Its position and its end follow the run's clock, not the sound device, so they
/// are the same when there is none.
class SoundChannel : public Domain::Member {
public:
    SoundChannel(double startMs, int loops, SoundTransform transform);
    ~SoundChannel() override;

    /// Milliseconds into the recording.
    double position() const;

    SoundTransform transform() const { return _transform; }
    void setTransform(SoundTransform transform);

    /// Runs when the last loop has ended; never after `stop`. It may destroy the channel.
    void setOnComplete(Callback<void()> onComplete) { _onComplete = std::move(onComplete); }

    void stop();

private:
    friend class Sound;

    void begin(const std::shared_ptr<const Recording>& recording);
    void complete();
    void onDomainStop() override { stop(); }

    Duration _start;
    int _loops;
    SoundTransform _transform;
    Callback<void()> _onComplete;

    Duration _loopLength{0};
    Duration _beganAt{0};
    std::optional<double> _finalPosition;
    std::optional<Timer> _endTimer;
    std::shared_ptr<Voice> _voice;
};

}  // namespace platform
