/*
 * Moves a fractional currentFrame, counted from 1, through the animation and turns it into an
 * index from 0 for calcFrame(). Jumps and steps go through gotoFrame(), while rewind() calls
 * calcFrame() itself. updateAnimation() makes one step at a time and reports the end of a run
 * through animComplete().
 */
#include "zelkova/ZelPlayback.h"

#include <algorithm>
#include <string>

#include "zelkova/ZelG.h"
#include "zelkova/ZelMath.h"

namespace zelkova {

void ZelPlayback::removeAnimation(const std::string& key) {
    _animations.remove(key);
    if (key == _curAnimName) forgetCurrentAnimation();
}

void ZelPlayback::clearAnimations() {
    _animations.clear();
    forgetCurrentAnimation();
}

// Otherwise a new animation under the same key would count as current already, and never be shown.
void ZelPlayback::forgetCurrentAnimation() {
    _curAnim.reset();
    _curAnimName.reset();
}

void ZelPlayback::gotoAndStop(double frame) {
    currentFrame = frame <= 0 ? 1 : std::min<double>(frame, totalFrames);
    gotoFrame(currentFrame);
    stop();
}

void ZelPlayback::gotoAndPlay(double frame) {
    gotoAndStop(frame);
    play();
}

void ZelPlayback::playRandomFrame() {
    gotoAndPlay(ZelMath::randomRangeInt(1, totalFrames));
}

void ZelPlayback::nextFrame(bool useSpeed) {
    currentFrame += useSpeed ? animationSpeed * ZelG::timeScale : 1;
    gotoFrame(currentFrame);
}

void ZelPlayback::prevFrame(bool useSpeed) {
    currentFrame -= useSpeed ? animationSpeed * ZelG::timeScale : 1;
    gotoFrame(currentFrame);
}

void ZelPlayback::rewind() {
    currentFrame = 1;
    totalFrames = _curAnim->totalFrames;
    // Called directly, because gotoFrame() skips an index equal to its last one, and a new
    // animation has other data under the same index.
    calcFrame(0);
}

// A loop restarts and steps in the same update, so at a whole step its first frame is shown only once.
void ZelPlayback::updateAnimation() {
    if (!_playing || !_curAnim) return;
    if (reverse) {
        if (currentFrame <= 1) currentFrame = totalFrames;
        prevFrame(true);
        if (ZelMath::floor(currentFrame) > 1) return;
        currentFrame = 1;
    } else {
        // With 4 frames and a step of 1, the frames run 2, 3, 4 and then 2, 3, 4 again; each
        // arrival at 4 completes a run.
        if (currentFrame >= totalFrames) currentFrame = 1;
        nextFrame(true);
        if (ZelMath::floor(currentFrame) < totalFrames) return;
        currentFrame = totalFrames;
    }
    animComplete();
}

void ZelPlayback::animComplete() {
    // Stops before the dispatch, so a listener that starts the playback again is not overruled.
    if (!repeat) stop();
    dispatchComplete();
}

void ZelPlayback::gotoFrame(double frame) {
    const int index = frameIndex(frame);
    // At a step of 0.25, positions 1 to 1.75 share index 0, so the frame is not calculated anew
    // for each.
    if (index == _prevFrame) return;
    calcFrame(index);
    _prevFrame = index;
}

int ZelPlayback::frameIndex(double frame) const {
    return std::max(0, std::min(ZelMath::floor(frame - 1), totalFrames - 1));
}

}  // namespace zelkova
