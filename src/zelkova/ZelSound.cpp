/*
 * Plays one pooled sound through a platform channel and keeps that channel's volume and pan up to
 * date. Starting, resuming and fading in lead to start, which works out the transform first and
 * then opens a channel; the channel's completion either opens another for the remaining loops or
 * kills the sound and tells the subscribers. For a sound with a source, an update rates its offset
 * from the listeners or camera centres, averages the ratings and applies the fade. Without a
 * source that update does nothing, and setVolume takes its place.
 */
#include "zelkova/ZelSound.h"

#include <memory>
#include <utility>

#include "platform/audio/Sound.h"
#include "zelkova/ZelCamera.h"
#include "zelkova/ZelEntity.h"
#include "zelkova/ZelG.h"
#include "zelkova/ZelSoundManager.h"

namespace zelkova {
namespace {

// Effects begin a little way in, past the silence at the head of a recording.
constexpr double kEffectStartMs = 25;

}  // namespace

void ZelSound::destroy() {
    // The pool may own the last pointer to this sound, and the one that remove returns is dropped
    // at once, so this one has to last until the final reset.
    const auto held = hold();
    kill();
    eventComplete.destroy();
    if (parent != nullptr) parent->remove(*this);
    _sound.reset();
}

void ZelSound::kill() {
    stop();
    _source.reset();
    _paused = false;
    _fade = {};
    ZelBasic::kill();
}

void ZelSound::play(std::shared_ptr<ZelEntity> source, double position, double volume, int repeats) {
    if (parent == nullptr) return;
    _repeats = repeats;
    _source = std::move(source);
    // For a sound with a source this is provisional, since start computes the transform anew from
    // the ratings.
    _soundTransform = {.volume = volume * parent->volume};
    start(position);
}

void ZelSound::stop() {
    // The field is emptied before the channel is told to stop, so code that runs during that call
    // already finds no channel.
    if (_soundChannel) std::exchange(_soundChannel, nullptr)->stop();
}

void ZelSound::pause() {
    if (_paused || !_soundChannel) return;
    // The position has to be read first, because stop lets go of the channel.
    _pausePosition = _soundChannel->position();
    _paused = true;
    stop();
}

void ZelSound::resume() {
    if (_paused) start(_pausePosition);
}

void ZelSound::fadeOut(double seconds, bool pauseAtEnd) {
    _fade = {pauseAtEnd ? Fade::Kind::outToPause : Fade::Kind::outToStop, seconds, seconds};
}

void ZelSound::fadeIn(double seconds) {
    _fade = {Fade::Kind::in, seconds, seconds};
    if (exists && !_soundChannel) start(_paused ? _pausePosition : 0);
}

void ZelSound::updateSound() {
    // Fades advance below this line, so they make no progress on a sound without a source.
    if (listeners() == nullptr) return;
    if (listeners()->empty()) {
        soundForCenter();
    } else {
        soundForListeners();
    }
    updateTransform(_ratingVolume.average() * updateFade(), _ratingPan.average());
}

const Slots<ZelEntity>* ZelSound::listeners() const {
    return _source && parent != nullptr ? &parent->listeners : nullptr;
}

void ZelSound::setVolume(double volume) {
    if (_source || !_soundChannel || parent == nullptr) return;
    _soundTransform.volume = volume * parent->volume;
    _soundChannel->setTransform(_soundTransform);
}

// A channel begins every loop at its start position, so a start in the middle plays one loop by itself.
void ZelSound::start(double position) {
    _paused = false;
    // Comes before the channel opens, so that a positional sound begins at its proper volume and
    // pan.
    updateSound();
    if (position > 0) {
        // With a start at 500 ms and three repeats, one loop runs from 500, and its completion
        // starts the other two from 0.
        startChannel(position, 1, _repeats - 1);
    } else {
        startChannel(_source || isMusic(name) ? 0 : kEffectStartMs, _repeats, 0);
    }
}

void ZelSound::startChannel(double position, int loops, int loopsAfter) {
    stop();
    if (_sound) _soundChannel = _sound->play(position, loops, _soundTransform);
    if (_soundChannel) _soundChannel->setOnComplete([this, loopsAfter] { soundCompleteHandler(loopsAfter); });
}

void ZelSound::soundForListeners() {
    sizeRatings(listeners()->size());
    walkSlots(*listeners(), [this](const ZelEntity& listener) {
        if (listener.exists) rate(_source->x() - listener.x(), _source->y() - listener.y());
    });
}

void ZelSound::soundForCenter() {
    sizeRatings(ZelG::cameras.size());
    walkSlots(ZelG::cameras, [this](const ZelCamera& camera) {
        const ZelPoint position = _source->getScreenPosition(&camera);
        rate(position.x - camera.width * 0.5, position.y - camera.height * 0.5);
    });
}

void ZelSound::sizeRatings(std::size_t size) {
    // Ratings are replaced only when the number of listeners or cameras changes; with none, the
    // old ones stay.
    if (size > 0 && size != _ratingVolume.length()) _ratingVolume = _ratingPan = ZelRating(size);
}

void ZelSound::rate(double offsetX, double offsetY) {
    // With a radius of 500, an offset of (150, 200) is 250 away and gives a volume of 0.5 and a
    // pan of 0.3.
    _ratingVolume.add(1 - ZelMath::trimToRange(ZelPoint(offsetX, offsetY).length() / parent->radius, 0, 1));
    _ratingPan.add(ZelMath::trimToRange(offsetX / parent->radius, -1, 1));
}

double ZelSound::updateFade() {
    const Fade::Kind kind = _fade.kind;
    if (kind == Fade::Kind::none) return 1;

    _fade.remaining -= ZelG::elapsed;
    // With 1.5 of 2 seconds remaining the share is 0.75: a fade out gives 0.75 and a fade in 0.25.
    // The test also keeps a fade of zero length from dividing by zero.
    const double shareLeft = _fade.remaining > 0 ? _fade.remaining / _fade.total : 0;
    if (_fade.remaining <= 0) {
        _fade = {};
        if (kind == Fade::Kind::outToPause) pause();
        if (kind == Fade::Kind::outToStop) stop();
    }
    return kind == Fade::Kind::in ? 1 - shareLeft : shareLeft;
}

void ZelSound::updateTransform(double volumeAdjust, double panAdjust) {
    // Positional sounds obey the sound switch here, whatever their name.
    const bool isHeard = !parent->mute && ZelSoundManager::isSoundEnabled;
    _soundTransform = {isHeard ? parent->volume * volumeAdjust : 0, panAdjust};
    if (_soundChannel) _soundChannel->setTransform(_soundTransform);
}

void ZelSound::soundCompleteHandler(int loopsLeft) {
    if (loopsLeft > 0) {
        startChannel(0, loopsLeft, 0);
        return;
    }
    // A subscriber may take the sound out of its pool, so it is kept alive until the dispatch has
    // returned.
    const auto held = hold();
    kill();
    eventComplete.dispatch(*this);
}

}  // namespace zelkova
