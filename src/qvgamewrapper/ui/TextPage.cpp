/*
 * Draws a light grey page with one centred, bold text field on it. The constructor fixes the area
 * and the width of the text; setText then places the text in the vertical middle each time it
 * changes.
 */
#include "qvgamewrapper/ui/TextPage.h"

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/classic/TextField.h"

namespace qvgamewrapper {
namespace {

constexpr std::uint32_t kLightGrey = 0xCCCCCC;

// Takes the offset off at both ends: a rectangle at y 0 with height 600 and an offset of 20 gives
// y 20 and height 560.
platform::Rect pageArea(const platform::Rect& rectangle, double offset) {
    return {rectangle.x, rectangle.y + offset, rectangle.width, rectangle.height - 2 * offset};
}

}  // namespace

TextPage::TextPage(const platform::Rect& rectangle, double offset)
    : _area(pageArea(rectangle, offset)), _text(std::make_shared<classic::TextField>()) {
    graphics().beginFill(kLightGrey);
    graphics().drawRect(_area.x, _area.y, _area.width, _area.height);
    graphics().endFill();

    _text->setDefaultTextFormat({.size = 14, .bold = true, .align = classic::TextAlign::center});
    _text->setX(_area.x);
    _text->setWidth(_area.width);
    _text->setWordWrap(true);
    _text->setAutoSize(classic::TextField::AutoSize::left);
    // Keeps the text from taking clicks, so that they reach the page beneath it.
    _text->setMouseEnabled(false);
    addChild(_text);
}

void TextPage::setText(std::string_view text) {
    _text->setText(text);
    // The height is read after the text is set, because the field sizes itself to its content. In
    // an area at y 20 with height 560, a text 40 high goes to 280.
    _text->setY(_area.y + (_area.height - _text->height()) / 2);
}

}  // namespace qvgamewrapper
