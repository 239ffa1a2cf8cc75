/*
 * Follows the pointer frame by frame and turns it into signals, a cursor, an animation frame and a
 * label position. In update, followPointer runs for the cameras and calls the onMouse methods,
 * which keep _over, _down and _selected; updateVisualStatus then derives the status from these
 * flags, and gotoFrame and calcFrame show it. The latch dDd and the press counts decide which
 * press belongs to the button. The animation must be switched in before there is a size to hit or
 * to centre the label on.
 */
#include "zelkova/ZelButton.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "zelkova/ZelCamera.h"
#include "zelkova/ZelG.h"
#include "zelkova/ZelMouse.h"

namespace zelkova {

std::shared_ptr<ZelButton> ZelButton::makeButton(std::string_view animationKey,
                                                 const std::optional<std::string>& text,
                                                 const std::shared_ptr<ZelLabel>& label, bool scrolled) {
    auto button = std::make_shared<ZelButton>();
    button->addAnimationFromCache(animationKey);
    button->setIsScrolled(scrolled);
    // Without a label the text is dropped, since the button has nowhere else to keep it.
    if (label) {
        if (text) label->setText(*text);
        if (!scrolled) label->setIsScrolled(false);
        button->label = button->add(label);
        button->updateLabel();
    }
    return button;
}

// Remembers the press count at creation. While the count stays the same, followPointer lets the
// pointer hover but takes neither a press nor a release.
ZelButton::ZelButton() : _lastPressBefore(ZelG::mouse ? ZelG::mouse->pressCount() : 0) {}

void ZelButton::destroy() {
    // Removal from the parent may drop the last owner, so the object is held until the end of the
    // call.
    const auto held = hold();
    canvas->removeChildren();
    for (auto* signal : {&eventDown, &eventOver, &eventOut, &eventUp, &eventClick}) signal->destroy();
    destroyAnimations();
    ZelEntity::destroy();
}

void ZelButton::update() {
    const auto held = hold();
    updateButton();
    ZelEntity::update();
}

void ZelButton::draw(ZelCamera& camera) {
    updateBounds();
    drawButton(camera);
    ZelEntity::draw(camera);
}

void ZelButton::setText(std::string text) {
    if (!label) return;
    label->setText(std::move(text));
    updateLabel();
}

void ZelButton::setSelected(bool isSelected) {
    // On a button that is not a toggle, even a true argument clears the selection.
    _selected = isSelected && _toggle;
    updateVisualStatus();
}

void ZelButton::setAlpha(double alpha) {
    if (ZelMath::trimToRange(alpha, 0, 1) == canvas->alpha()) return;
    canvas->setAlpha(alpha);
    // _prevFrame counts from 1 and calcFrame from 0, hence the subtraction.
    calcFrame(_prevFrame - 1);
}

std::string ZelButton::missingAnimationMessage(const std::string& key) const {
    return "Missing button animation \"" + key + "\".";
}

void ZelButton::onAnimationSwitched(const ZelAnimation* previous) {
    if (previous != nullptr) previous->movieClip->removeFromParent();
    // No frame number equals -1, so the gotoFrame call made by updateVisualStatus below cannot
    // return early and applies the current state to the new clip. calcFrame(0) comes first because
    // updateBounds needs the new size.
    _prevFrame = -1;
    calcFrame(0);
    updateBounds();
    _curAnim->movieClip->setTouchable(false);
    // Beneath the label.
    canvas->addChildAt(_curAnim->movieClip, 0);
    updateVisualStatus();
}

void ZelButton::onMouseOver() {
    // This runs in every frame that the pointer is over the button; the exchange limits the signal
    // to the first of them.
    if (!std::exchange(_over, true)) eventOver.dispatch(*this);
    if (!_down && overCursorAnim) ZelG::mouse->changeCursor(overCursorAnim);
}

void ZelButton::onMouseOut() {
    if (!std::exchange(_over, false)) return;
    eventOut.dispatch(*this);
    if (!_down) ZelG::mouse->changeCursor();
}

void ZelButton::onMouseDown() {
    if (std::exchange(_down, true)) return;
    eventDown.dispatch(*this);
    ZelG::mouse->changeCursor(downCursorAnim);
}

void ZelButton::onMouseUp() {
    // Listeners of eventUp still see the old selection, those of eventClick the new one. When a
    // held pointer leaves, followPointer calls this before onMouseOut, so _over is still true and
    // the signals come as eventUp, eventClick, eventOut.
    eventUp.dispatch(*this);
    // A release that ends a press made elsewhere flips nothing, so that the flips match the presses.
    const bool wasDown = std::exchange(_down, false);
    if (_toggle && _over && wasDown) _selected = !_selected;
    if (wasDown && _over) {
        ZelG::mouse->changeCursor(overCursorAnim);
        eventClick.dispatch(*this);
    } else {
        ZelG::mouse->changeCursor();
    }
}

void ZelButton::updateButton() {
    if (cameras == nullptr) cameras = &ZelG::cameras;
    walkSlots(*cameras, [this](const ZelCamera& camera) { followPointer(camera); });
    updateVisualStatus();
}

void ZelButton::followPointer(const ZelCamera& camera) {
    const ZelMouse& mouse = *ZelG::mouse;
    ZelPoint pointer = isScrolled() ? mouse.getWorldPosition(&camera) : mouse.getScreenPosition(&camera);
    // displayPosition adds the shift to entities with isNeedShift; for the others the pointer is
    // moved instead.
    if (!isNeedShift) pointer.x += ZelG::shiftX;

    if (!hitTestPoint(pointer)) {
        // The release must come before onMouseOut, which clears _over and would otherwise keep the
        // toggle and the click from happening.
        if (dDd != 0) onMouseUp();
        dDd = 0;
        if (_over) onMouseOut();
        return;
    }

    onMouseOver();
    if (mouse.pressCount() == _lastPressBefore) return;
    // Between two frames the press that it took may have ended and another begun, of which the frame reads
    // only the new one.
    if (dDd == 1 && mouse.isDown() && mouse.pressCount() != _takenPress) {
        // If press 4 was taken and the count is now 5, press 4 gets its eventUp here and press 5
        // its eventDown just below, in the same frame.
        dDd = 0;
        onMouseUp();
    }
    if (mouse.isDown() && dDd != 1) {
        dDd = 1;
        _takenPress = mouse.pressCount();
        onMouseDown();
    } else if (mouse.isReleased()) {
        // Reached also for a press that the button never took; onMouseUp then sends eventUp but no
        // click.
        dDd = 0;
        onMouseUp();
    }
}

void ZelButton::updateVisualStatus() {
    // Held or selected wins over hovering, so a selected toggle keeps its down frame under the
    // pointer.
    if (_down || _selected) {
        status = DOWN;
    } else {
        status = _over ? OVER : NORMAL;
    }
    gotoFrame(static_cast<int>(status));
    updateLabel();
}

void ZelButton::updateLabel() {
    if (!label) return;
    // A label is drawn centred on its position.
    ZelPoint centre = ZelPoint(origin.x + width / 2, origin.y + height / 2).divide(ZelG::scale);
    // Added after the division because the offset is in design units, as are the values that setX
    // and setY take. With origin 0, width 120 and scale 2, the centre is 30.
    if (_down) centre.incrementPoint(labelOffset);
    label->setX(centre.x);
    label->setY(centre.y);
}

void ZelButton::drawButton(const ZelCamera& camera) {
    ++NUM_OF_VISIBLE;
    ++NUM_ON_SCREEN;
    if (_curAnim) _curAnim->place(displayPosition(camera), {scaleX, scaleY}, globalAngle);
}

void ZelButton::gotoFrame(int frame) {
    if (!_curAnim) return;
    // The second of only two frames is the down frame.
    if (_curAnim->totalFrames == 2 && frame == OVER) frame = NORMAL;
    // With two frames, OVER has become 1 and DOWN is cut from 3 to 2; with a single frame, every
    // state shows frame 1.
    frame = std::max(1, std::min(frame, _curAnim->totalFrames));
    if (frame == _prevFrame) return;
    calcFrame(frame - 1);
    _prevFrame = frame;
}

// The hit area has the size of the first frame, at the offsets of the one that is shown.
void ZelButton::calcFrame(int index) {
    // An index without a frame changes nothing, so the earlier size and origin stay in force.
    if (!_curAnim || !_curAnim->hasFrame(index)) return;
    const platform::gpu::MovieClip& clip = *_curAnim->movieClip;
    const ZelRect shown = _curAnim->frameRect(index);
    const ZelRect first = _curAnim->frameRect(0);
    origin.set(shown.x * clip.scaleX(), shown.y * clip.scaleY());
    width = first.width * clip.scaleX();
    height = first.height * clip.scaleY();
    _curAnim->showFrame(index);
}

}  // namespace zelkova
