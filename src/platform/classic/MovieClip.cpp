/*
 * Moves a clip between its frames. `gotoAndStop` and `nextFrame` both stop the clip and end in
 * `showFrame`, which has the playhead show the new frame.
 */
#include "platform/classic/MovieClip.h"

#include <algorithm>
#include <string>

#include "platform/classic/art/Playhead.h"

namespace platform::classic {

MovieClip::MovieClip() = default;

MovieClip::~MovieClip() = default;

const std::string& MovieClip::symbolName() const {
    static const std::string ownName = "MovieClip";
    return _playhead ? _playhead->symbol().name : ownName;
}

int MovieClip::totalFrames() const {
    return _playhead ? _playhead->symbol().frames : 1;
}

void MovieClip::gotoAndStop(int frame) {
    stop();
    showFrame(frame);
}

void MovieClip::nextFrame() {
    stop();
    advance();
}

Rect MovieClip::extent(const Matrix& transform) const {
    return _box ? transform.apply(*_box) : bounds(transform);
}

void MovieClip::showFrame(int frame) {
    frame = std::clamp(frame, 1, totalFrames());
    // A clip without a playhead has one frame, so every number is clamped to 1 and it returns
    // here, before `_playhead` is used.
    if (frame == _currentFrame) return;
    _currentFrame = frame;
    // New children belong with the clip, whoever moves it. A listener of theirs may drop it.
    const Domain::Scope scope(domain() != nullptr ? *domain() : Domain::current());
    const auto held = shared_from_this();
    _playhead->show(*this, frame);
}

void MovieClip::advance() {
    // Of 3 frames, 2 leads to 2 % 3 + 1 = 3, and 3 to 3 % 3 + 1 = 1.
    if (!_isHeld) showFrame(_currentFrame % totalFrames() + 1);
}

}  // namespace platform::classic
