/*
 * Lines buttons up from left to right by their measured widths. Both attach and layout cover just
 * the buttons added before the call.
 */
#include "qvgamewrapper/console/ButtonLayout.h"

#include <cstddef>
#include <memory>
#include <utility>

namespace qvgamewrapper {

std::size_t ButtonLayout::addButton(std::shared_ptr<SimpleButton> button) {
    _buttons.push_back(std::move(button));
    return _buttons.size();
}

void ButtonLayout::attach(classic::Sprite& parent) const {
    for (const auto& button : _buttons) parent.addChild(button);
}

void ButtonLayout::layout() const {
    double x = _rect.x;
    for (const auto& button : _buttons) {
        button->setPosition({x + _padding, _rect.y + _padding});
        // With x 0, padding 4 and buttons 50 wide, the left edges are 4, 58 and 112.
        x = button->x() + button->width();
    }
}

}  // namespace qvgamewrapper
