/*
 * Turns pointer events into state that is read frame by frame. The handlers note presses, releases
 * and wheel turns as they arrive, and the button handlers signal them at once. update() stores the
 * stage position first, because swipe, cursor and world position are all derived from it, and then
 * advances button and wheel. A position goes from stage to screen to world through one camera.
 */
#include "zelkova/ZelMouse.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Text.h"
#include "zelkova/ZelActor.h"
#include "zelkova/ZelCamera.h"
#include "zelkova/ZelG.h"

namespace zelkova {
namespace {

constexpr std::size_t kSampleCount = 3;
constexpr double kStillDistanceSquared = 0.3;  // square pixels
constexpr int kWheelFrames = 2;

}  // namespace

ZelMouse::ZelMouse() {
    lastPositions.reserve(kSampleCount);
    lastPositions.emplace_back();
}

void ZelMouse::makeCursor(const std::string& animation, int offsetX, int offsetY) {
    // Later calls add their animation to the same actor and replace the offset; the default stays
    // the first animation.
    const bool isFirst = cursor == nullptr;
    const auto actor = isFirst ? std::make_shared<ZelActor>() : cursor;
    actor->addAnimationFromCache(animation, animation, isFirst);
    if (isFirst) {
        actor->setIsScrolled(false);
        // It is placed by the stage position, in which the margin is counted already.
        actor->isNeedShift = false;
        cursor = actor;
        defCursorAnim = animation;
    }
    _cursorOffset.set(offsetX, offsetY);
}

void ZelMouse::show() {
    if (cursor) cursor->revive();
}

void ZelMouse::hide() {
    if (cursor) cursor->kill();
}

void ZelMouse::changeCursor(const std::optional<std::string>& animation) {
    const std::optional<std::string>& wanted = animation ? animation : defCursorAnim;
    if (cursor && wanted) cursor->switchAnimation(*wanted);
}

ZelPoint ZelMouse::getScreenPosition(const ZelCamera* camera) const {
    if (camera == nullptr) camera = ZelG::camera.get();
    ZelPoint position = _globalScreenPos;
    // With the pointer at 300, a camera at 100 with zoom 2 and a shift of 10, the result is (300 -
    // 100) / 2 - 10 = 90. The shift comes off last, so the zoom does not divide it.
    if (camera != nullptr) position.incrementPoint({-camera->x, -camera->y}).divide(camera->zoom);
    return position.incrementPoint(ZelPoint(-ZelG::shiftX, -ZelG::shiftY));
}

ZelPoint ZelMouse::getWorldPosition(const ZelCamera* camera) const {
    if (camera == nullptr) camera = ZelG::camera.get();
    ZelPoint position = getScreenPosition(camera);
    if (camera != nullptr) position.incrementPoint({-camera->scroll.x, -camera->scroll.y});
    return position;
}

void ZelMouse::update(double stageX, double stageY) {
    _globalScreenPos.set(std::trunc(stageX), std::trunc(stageY));
    updateSwipe();
    updateCursor();
    _button.update();
    updateWheel();
}

// The cursor is in no entity tree, so it lies in the cameras' buffers, which each draw has just emptied.
void ZelMouse::draw() {
    if (!cursor || !cursor->exists || !cursor->Visible()) return;
    walkSlots(ZelG::cameras, [this](const ZelCamera& camera) {
        cursor->drawActor(camera);
        if (camera.exists && camera.buffer) camera.buffer->addChild(cursor->canvas);
    });
}

void ZelMouse::reset() {
    // _pressCount runs on, so a press after the reset still has a number of its own.
    _button = {};
    _currentWheel = _lastWheel = 0;
}

void ZelMouse::mouseDownHandler(const platform::classic::MouseEvent& event) {
    target = event.target() != nullptr ? event.target()->weak_from_this() : decltype(target)();
    // Asked before press() changes the state. A second down event while the button is held does
    // not count as a new press.
    if (!_button.isDown()) ++_pressCount;
    _button.press();
    eventDown.dispatch();
}

void ZelMouse::mouseUpHandler(const platform::classic::MouseEvent& /*event*/) {
    _button.release();
    eventUp.dispatch();
}

void ZelMouse::mouseWheelHandler(const platform::classic::MouseEvent& event) {
    wheelDelta = event.delta();
    _currentWheel = wheelDelta > 0 ? kWheelFrames : -kWheelFrames;
    _lastWheel = 0;
}

void ZelMouse::updateSwipe() {
    const ZelPoint position = getScreenPosition();
    if (lastPositions.size() >= kSampleCount) lastPositions.erase(lastPositions.begin());
    lastPositions.push_back(position);

    const ZelPoint way(position.x - lastPositions.front().x, position.y - lastPositions.front().y);
    // At zoom 2, one stage pixel is a step of 0.5, squared 0.25, and still counts as rest; two
    // pixels give 1 and count as movement.
    if (way.x * way.x + way.y * way.y < kStillDistanceSquared) {
        slider = kStill;
    } else if (slider == kStill) {
        // A finger that lands somewhere else has not swiped across all that lies between.
        slider = kMoving;
        std::fill(lastPositions.begin(), lastPositions.end(), position);
    }
}

void ZelMouse::updateCursor() {
    if (const auto actor = cursor; actor && actor->active) {
        actor->update();
        // Placed after the actor's own update, so the cursor ends at the pointer whatever that
        // update did to its position.
        actor->globalX = _globalScreenPos.x + _cursorOffset.x;
        actor->globalY = _globalScreenPos.y + _cursorOffset.y;
    }
    const ZelPoint screen = getScreenPosition();
    screenX = platform::toInt32(screen.x);
    screenY = platform::toInt32(screen.y);
    copyFrom(getWorldPosition());
}

void ZelMouse::updateWheel() {
    // A turn sets 2 against 0, so the first update only copies it; the second halves it to 1 and
    // the third to 0. Downwards it runs -2, -1, 0, as integer division rounds towards zero.
    if (_currentWheel == _lastWheel) _currentWheel /= 2;
    _lastWheel = _currentWheel;
}

}  // namespace zelkova
