/*
 * Lays out a small window, shows and hides it in a container, and lets the mouse drag it. The
 * close button is the first child, and later children are inserted below it. A drag begins in
 * onMouseDown, which stores the grip; onMouseMove places the window by that grip until a mouse up
 * or hide clears it.
 */
#include "zelkova/debug/ZelWindow.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

namespace zelkova {
namespace {

using platform::classic::MouseEvent;

constexpr double kBodyAlpha = 0.7;
constexpr double kTitleBarAlpha = 0.9;
constexpr int kLabelHeight = 16;  // pixels
constexpr int kCloseButtonInset = 14;

}  // namespace

ZelWindow::ZelWindow(const std::shared_ptr<Sprite>& container, int x, int y, int width, int height)
    : _width(width), _height(height), _container(container) {
    setX(x);
    setY(y);
    setVisible(false);

    _btnClose->onClick = [this](ZelSysButton& /*button*/) { onClose(); };
    // This must precede the first makeLabel, which inserts below the topmost child and needs one
    // to be there.
    addChild(_btnClose);
    _tfTitle = makeLabel(2, -2, formatIn(kWhite));
    _tfTitle->setHeight(kTitleBarHeight);
    setTitle("Noname");
    draw();

    addEventListener(MouseEvent::kMouseDown, [this](const MouseEvent& event) { onMouseDown(event); });
    addEventListener(MouseEvent::kMouseMove, [this](const MouseEvent& event) { onMouseMove(event); });
    addEventListener(MouseEvent::kMouseUp, [this] { _grip.reset(); });
}

void ZelWindow::show() {
    const auto container = _container.lock();
    // A window that is already shown keeps its place among its siblings, and one whose container
    // is gone stays hidden.
    if (!container || parent() == container.get()) return;
    // shared_from_this requires that a shared_ptr already owns the window, so show cannot be
    // called from a constructor.
    container->addChild(std::static_pointer_cast<DisplayObject>(shared_from_this()));
    setVisible(true);
}

void ZelWindow::hide() {
    // A window hidden in mid-drag may miss the mouse up, and would follow the pointer when shown
    // again.
    _grip.reset();
    setVisible(false);
    removeFromParent();
}

void ZelWindow::appendIn(TextField& field, std::string_view text, std::uint32_t color) {
    // The length before appending marks where the new color starts, so earlier text keeps its own.
    const std::size_t begin = field.text().size();
    TextFormat format = field.defaultTextFormat();
    format.color = color;
    field.appendText(text);
    field.setTextFormat(format, begin);
}

std::shared_ptr<ZelWindow::TextField> ZelWindow::makeLabel(int x, int y, const TextFormat& format) {
    auto label = std::make_shared<TextField>();
    label->setX(x);
    label->setY(y);
    label->setHeight(kLabelHeight);
    label->setSelectable(false);
    label->setDefaultTextFormat(format);
    addBeneathCloseButton(label);
    return label;
}

void ZelWindow::addBeneathCloseButton(std::shared_ptr<DisplayObject> child) {
    // With three children the new one goes to index 2 and the close button moves up to 3.
    addChildAt(std::move(child), numChildren() - 1);
}

void ZelWindow::draw() {
    const auto fill = [this](int height, double alpha) {
        graphics().beginFill(0, alpha);
        graphics().drawRect(0, 0, _width, height);
        graphics().endFill();
    };
    // Without this, each call would lay further translucent layers over the old ones. The title
    // bar is drawn over the body, so its opacity comes to 1 - 0.3 * 0.1 = 0.97.
    graphics().clear();
    fill(_height, kBodyAlpha);
    fill(kTitleBarHeight, kTitleBarAlpha);
    // In a window 160 wide the 12-pixel button starts at 146 and ends 2 pixels from the edge.
    _btnClose->setX(_width - kCloseButtonInset);
    _btnClose->setY(1);
}

void ZelWindow::onMouseDown(const MouseEvent& event) {
    if (parent() == nullptr) return;
    parent()->addChild(std::static_pointer_cast<DisplayObject>(shared_from_this()));

    const platform::Point pointer = inContainer(event);
    const bool isOnButton = dynamic_cast<const ZelSysButton*>(event.target()) != nullptr;
    // With the window at (100, 50), a press at (130, 55) gives the grip (30, 5). Moving the
    // pointer to (140, 60) then puts the window at (110, 55).
    if (!isOnButton && pointer.y - y() < kTitleBarHeight) _grip = {pointer.x - x(), pointer.y - y()};
}

// By whole pixels, which keeps the small font sharp.
void ZelWindow::onMouseMove(const MouseEvent& event) {
    if (!_grip || parent() == nullptr) return;
    const platform::Point pointer = inContainer(event);
    setPosition({std::round(pointer.x - _grip->x), std::round(pointer.y - _grip->y)});
}

// Positions are measured in the container because the window itself moves during a drag. Callers
// check first that there is a parent.
platform::Point ZelWindow::inContainer(const MouseEvent& event) const {
    return parent()->globalMatrix().inverted().apply(platform::Point{event.stageX(), event.stageY()});
}

}  // namespace zelkova
