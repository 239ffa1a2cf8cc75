/*
 * Follows one playing of a sound by the run's clock, with a voice in the mixer for what is heard.
 * `begin` notes the time, asks for the voice and starts a timer for the whole length. Either
 * `stop` or `complete` then sets `_finalPosition`, which freezes the position and bars a later
 * `begin`.
 */
#include "platform/audio/SoundChannel.h"

#include <algorithm>
#include <chrono>

#include "platform/audio/Mixer.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Text.h"

namespace platform {
namespace {

// Endless music asks for two thousand million loops, which must not overflow the clock.
constexpr Duration kForever = std::chrono::years(100);

double toMilliseconds(Duration time) {
    return std::chrono::duration<double, std::milli>(time).count();
}

}  // namespace

SoundChannel::SoundChannel(double startMs, int loops, SoundTransform transform)
    : _start(std::chrono::milliseconds(std::max(0, toInt32(startMs)))),
      _loops(std::max(1, loops)),
      _transform(transform) {}

SoundChannel::~SoundChannel() {
    // The mixer shares the voice and would play it on without the channel.
    if (_voice) _voice->stop();
}

double SoundChannel::position() const {
    if (_finalPosition) return *_finalPosition;
    // Before the beginning, or with nothing to play, the loop length is zero and the remainder
    // below would divide by it.
    if (_loopLength == Duration::zero()) return toMilliseconds(_start);
    // From 500 ms in a recording of 2000 ms a loop lasts 1500 ms, so 3200 ms after the beginning
    // the position is 500 + 200 = 700 ms.
    return toMilliseconds(_start + (Runtime::current().loop().clock().now() - _beganAt) % _loopLength);
}

void SoundChannel::setTransform(SoundTransform transform) {
    _transform = transform;
    if (!_voice) return;
    _voice->setTransform(transform);
    // The mixer may have closed the device while this voice was silent.
    if (!_voice->isSilent()) Runtime::current().facility<Mixer>().wake();
}

void SoundChannel::stop() {
    _finalPosition = position();
    _endTimer.reset();
    if (_voice) _voice->stop();
}

void SoundChannel::begin(const std::shared_ptr<const Recording>& recording) {
    if (_finalPosition || !isDomainRunning()) return;
    Runtime& runtime = Runtime::current();
    _beganAt = runtime.loop().clock().now();
    // A missing recording, or a start at or past its end, leaves the loop length at zero, and the
    // timer then has no time to wait.
    if (recording && recording->length() > _start) {
        _loopLength = recording->length() - _start;
        _voice = runtime.facility<Mixer>().play(recording, _start, _loops, _transform);
    }
    // Dividing avoids the product that could overflow. At two thousand million loops the quotient
    // is about 1.6 seconds, and any longer loop gets the hundred years.
    const Duration length = _loopLength > kForever / _loops ? kForever : _loopLength * _loops;
    _endTimer.emplace(length, Timer::Mode::once, [this] { complete(); });
    _endTimer->start();
}

void SoundChannel::complete() {
    _finalPosition = toMilliseconds(_start + _loopLength);
    // The device is a buffer behind the clock: the voice is left to play its last samples.
    _voice.reset();
    // This comes last, as no member may be touched once the callback has run.
    _onComplete();
}

}  // namespace platform
