/*
 * Streams a recording into a mix buffer: samples are decoded in blocks, resampled by linear
 * interpolation between two neighbours, scaled by a gain for each side and added to what the
 * buffer holds. Volume, pan and stop requests only store wanted values, which the next mixing call
 * reads once and glides to over its buffer.
 */
#include "platform/audio/Voice.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>

namespace platform {
namespace {

StereoSample blend(StereoSample from, StereoSample to, float share) {
    return {from.left + (to.left - from.left) * share, from.right + (to.right - from.right) * share};
}

float gain(double volume, double pan) {
    // Panning only weakens the far side: at volume 1, pan 0.5 gives 0.5 left and 1 right. A NaN
    // ends up as 0, since `fmax` prefers the number.
    return static_cast<float>(std::fmax(volume, 0) * std::fmin(std::fmax(1 + pan, 0), 1));
}

}  // namespace

Voice::Voice(std::shared_ptr<const Recording> recording, Duration start, int loops, SoundTransform transform)
    : _recording(std::move(recording)), _decoder(_recording->bytes()), _start(start), _loopsLeft(loops) {
    _decoder.seek(start);
    setTransform(transform);
    _gain = {_wantedLeft, _wantedRight};
}

void Voice::setTransform(SoundTransform transform) {
    _wantedLeft = gain(transform.volume, -transform.pan);
    _wantedRight = gain(transform.volume, transform.pan);
}

void Voice::skip(Duration time) {
    const Duration loopLength = _recording->length() - _start;
    const Duration played = _decoder.position() - _start + time;
    if (played / loopLength >= _loopsLeft) {
        _isFinished = true;
        return;
    }
    // With 3 loops left and 2.5 played, 1 remains and playback resumes halfway through it.
    _loopsLeft -= static_cast<int>(played / loopLength);
    _decoder.seek(_start + played % loopLength);
    _unread = {};
}

void Voice::mixInto(std::span<StereoSample> buffer) {
    if (_isFinished) return;
    const bool isStopping = _isStopping;
    const StereoSample wanted = isStopping ? StereoSample{} : StereoSample{_wantedLeft, _wantedRight};
    const double step = static_cast<double>(_decoder.sampleRate()) / kSampleRate;

    for (std::size_t i = 0; i < buffer.size(); ++i, _phase += step) {
        // `_phase` starts at 2, so the first pass loads both neighbours. A 22050 Hz recording
        // steps by 0.5, giving two outputs for each sample read.
        while (_phase >= 1) {
            if (!advance()) {
                _isFinished = true;
                return;
            }
        }
        const StereoSample sample = blend(_previous, _next, static_cast<float>(_phase));
        const StereoSample gain = blend(_gain, wanted, static_cast<float>(i) / buffer.size());
        buffer[i].left += sample.left * gain.left;
        buffer[i].right += sample.right * gain.right;
    }
    _gain = wanted;
    _isFinished = isStopping;
}

bool Voice::advance() {
    if (_unread.empty()) {
        std::size_t count = _decoder.read(_block);
        // The count includes the pass that just ended, so 1 plays once.
        if (count == 0 && --_loopsLeft > 0) {
            _decoder.seek(_start);
            count = _decoder.read(_block);
        }
        if (count == 0) return false;
        _unread = std::span(_block).first(count);
    }
    _previous = _next;
    _next = _unread.front();
    _unread = _unread.subspan(1);
    _phase -= 1;
    return true;
}

}  // namespace platform
