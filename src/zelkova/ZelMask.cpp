/*
 * Plays an animation, keeps a buffer of its size and works out where the current frame lies on the
 * screen. Picking a frame sets origin and size. updatePosition() adds that origin to the entity's
 * position, and drawTo() copies the result.
 */
#include "zelkova/ZelMask.h"

#include <string>

#include "zelkova/ZelEntity.h"

namespace zelkova {

void ZelMask::destroy() {
    clearAnimations();
    eventComplete.destroy();
}

void ZelMask::update() {
    const auto held = hold();
    updateAnimation();
    // Follows the step, so the size is the new frame's. The animation is checked again because a
    // completion listener may have removed it.
    if (fillBackground && _curAnim && buffer) buffer->fillRect({0, 0, width, height}, backgroundColor);
}

void ZelMask::updatePosition(const ZelEntity& entity, const ZelCamera& camera) {
    const ZelPoint position = entity.getScreenPosition(&camera);
    globalX = position.x + x + origin.x;
    globalY = position.y + y + origin.y;
}

void ZelMask::drawTo(platform::classic::Pixels& /*target*/) {
    if (_curAnim) _targetPoint.set(globalX, globalY);
}

std::string ZelMask::missingAnimationMessage(const std::string& key) const {
    return "ZelMask: Missing animation '" + key + "'.";
}

void ZelMask::onAnimationSwitched(const ZelAnimation* /*previous*/) {
    if (!buffer || buffer->width() != _curAnim->width || buffer->height() != _curAnim->height) {
        buffer.emplace(_curAnim->width, _curAnim->height);
    }
    rewind();
}

void ZelMask::calcFrame(int index) {
    // Without such a frame, the old origin and size stay.
    if (!_curAnim || !_curAnim->hasFrame(index)) return;
    origin.set(_curAnim->offsetX()[index], _curAnim->offsetY()[index]);
    width = _curAnim->frames()[index]->width();
    height = _curAnim->frames()[index]->height();
}

}  // namespace zelkova
