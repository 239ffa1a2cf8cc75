#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "qvgamewrapper/console/SimpleButton.h"

namespace qvgamewrapper {

/// Places buttons in one row, from the top left corner of a rectangle that does not limit them.
class ButtonLayout {
public:
    /// The padding lies before each button and above the row.
    ButtonLayout(const platform::Rect& rect, double padding) : _rect(rect), _padding(padding) {}

    /// Returns the new number of buttons.
    std::size_t addButton(std::shared_ptr<SimpleButton> button);
    void attach(classic::Sprite& parent) const;
    void layout() const;

private:
    std::vector<std::shared_ptr<SimpleButton>> _buttons;
    platform::Rect _rect;
    double _padding;
};

}  // namespace qvgamewrapper
