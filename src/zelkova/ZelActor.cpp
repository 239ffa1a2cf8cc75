/*
 * Shows the current animation of an entity by driving one movie clip inside `canvas`. An update
 * advances the playback; a draw refreshes the bounds, sets the clip's frame, position, scale and
 * angle, and then hands over to ZelEntity. A switch of animation swaps the old clip in `canvas`
 * for the new one.
 */
#include "zelkova/ZelActor.h"

#include <cmath>
#include <string>

namespace zelkova {

void ZelActor::destroy() {
    const auto held = hold();
    canvas->removeChildren();
    destroyAnimations();
    eventComplete.destroy();
    ZelEntity::destroy();
}

void ZelActor::update() {
    const auto held = hold();
    updateAnimation();
    ZelEntity::update();
}

void ZelActor::draw(ZelCamera& camera) {
    updateBounds();
    drawActor(camera);
    ZelEntity::draw(camera);
}

void ZelActor::drawActor(const ZelCamera& camera) {
    ++NUM_OF_VISIBLE;
    // An actor without an animation counts as visible, but not as on screen.
    if (!_curAnim) return;
    ++NUM_ON_SCREEN;

    const ZelPoint position = displayPosition(camera);
    _curAnim->showFrame(frameIndex(currentFrame));
    // Adding 0.5 before the floor rounds halves upward, also below zero: 10.5 becomes 11, and
    // -10.5 becomes -10.
    _curAnim->place({std::floor(position.x + 0.5), std::floor(position.y + 0.5)}, {scaleX, scaleY},
                    globalAngle);
}

void ZelActor::removeAnimation(const std::string& key) {
    if (key == _curAnimName) _curAnim->movieClip->removeFromParent();
    ZelPlayback::removeAnimation(key);
}

void ZelActor::clearAnimations() {
    canvas->removeChildren();
    ZelPlayback::clearAnimations();
}

void ZelActor::setAlpha(double alpha) {
    if (ZelMath::trimToRange(alpha, 0, 1) == canvas->alpha()) return;
    canvas->setAlpha(alpha);
    calcFrame(frameIndex(currentFrame));
}

std::string ZelActor::missingAnimationMessage(const std::string& key) const {
    return "ZelActor: Missing animation '" + key + "'.";
}

void ZelActor::onAnimationSwitched(const ZelAnimation* previous) {
    if (previous != nullptr) previous->movieClip->removeFromParent();
    rewind();
    updateBounds();
    canvas->addChild(_curAnim->movieClip);
}

void ZelActor::calcFrame(int index) {
    // For a frame that is missing or freed, the last origin and size stay.
    if (!_curAnim || !_curAnim->hasFrame(index)) return;
    const ZelRect frame = _curAnim->frameRect(index);
    origin.set(frame.x, frame.y);
    width = frame.width;
    height = frame.height;
    _curAnim->showFrame(index);
}

}  // namespace zelkova
