/*
 * Shows a text through a GPU text field that hangs on the entity's canvas. A change of text or box
 * copies the field's size into the entity first and then refreshes the bounds, unless
 * beginChange() has put that off. Drawing moves, turns and scales this one field for one camera
 * after another.
 */
#include "zelkova/ZelLabel.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/runtime/Text.h"
#include "zelkova/ZelCamera.h"
#include "zelkova/ZelG.h"

namespace zelkova {
namespace {

constexpr int kBoxWidth = 256;  // design units
constexpr int kBoxHeight = 48;

// At a scale of 2, the box of 256 by 48 becomes 512 by 96 pixels.
int toPixels(int designUnits) {
    return platform::toInt32(designUnits * ZelG::scale);
}

}  // namespace

ZelLabel::ZelLabel(std::string fontName, int size, std::uint32_t color)
    : _textField(std::make_shared<platform::gpu::TextField>(toPixels(kBoxWidth), toPixels(kBoxHeight), "",
                                                            std::move(fontName), toPixels(size), color)) {
    _textField->setTouchable(false);
    _textField->setAutoScale(true);
    canvas->addChild(_textField);
    takeBoxSize();
}

void ZelLabel::destroy() {
    _textField->dispose();
    ZelEntity::destroy();
}

void ZelLabel::draw(ZelCamera& camera) {
    updateBounds();
    if (cameras == nullptr) cameras = &ZelG::cameras;
    walkSlots(*cameras, [this](const ZelCamera& listed) { drawText(listed); });
    // The cameras share one field, so the last call wins: the field keeps the place worked out for
    // the camera passed in.
    drawText(camera);
    ZelEntity::draw(camera);
}

void ZelLabel::setText(std::string text) {
    if (text == _textField->text()) return;
    _textField->setText(std::move(text));
    takeBoxSize();
    resetHelpers();
}

void ZelLabel::setSize(int boxWidth, int boxHeight) {
    _textField->setSize(boxWidth, boxHeight);
    takeBoxSize();
    resetHelpers();
}

void ZelLabel::storeColor(std::uint32_t color) {
    color &= ZelColor::kRgbMask;
    if (color == _color) return;
    _color = color;
    if (color != ZelColor::WHITE || alpha() != 1) setColor(color);
}

int ZelLabel::numChars() const {
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped. "é" is C3 A9, and A9 & C0
    // gives 80, so it counts once.
    const auto beginsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    return static_cast<int>(std::count_if(text().begin(), text().end(), beginsCharacter));
}

void ZelLabel::endChange() {
    // Has to come first, since resetHelpers() does nothing while this is false.
    _canRedraw = true;
    resetHelpers();
}

void ZelLabel::drawText(const ZelCamera& camera) {
    ++NUM_OF_VISIBLE;
    ++NUM_ON_SCREEN;

    const ZelPoint position = displayPosition(camera);
    _textField->setX(position.x);
    _textField->setY(position.y);
    _textField->setPivotX(_textField->width() / 2.0);
    _textField->setPivotY(_textField->height() / 2.0);
    _textField->setRotation(ZelMath::toRadians(globalAngle));
    _textField->setScaleX(scaleX);
    _textField->setScaleY(scaleY);
}

void ZelLabel::resetHelpers() {
    if (_canRedraw && width != 0 && height != 0) updateBounds();
}

void ZelLabel::takeBoxSize() {
    width = _textField->width();
    height = _textField->height();
}

}  // namespace zelkova
