#pragma once

#include <memory>
#include <string_view>

#include "platform/classic/Sprite.h"
#include "qvgamewrapper/Classic.h"

namespace qvgamewrapper {

/// A light-grey page with one centred text, which takes no taps.
class TextPage : public classic::Sprite {
public:
    /// The page leaves out the offset at the top and the bottom of the rectangle.
    TextPage(const platform::Rect& rectangle, double offset);

    const platform::Rect& area() const { return _area; }
    void setText(std::string_view text);

private:
    platform::Rect _area;
    std::shared_ptr<classic::TextField> _text;
};

}  // namespace qvgamewrapper
