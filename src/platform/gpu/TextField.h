#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/gpu/DisplayObject.h"
#include "platform/runtime/HeldPixels.h"

namespace platform::gpu {

/// Text, wrapped and centred both ways in a box of a fixed size. It is rasterised when it is drawn, and
/// then only if its look has changed.
class TextField : public DisplayObject {
public:
    /// `color` is 0xRRGGBB.
    TextField(int width, int height, std::string text, std::string fontName, double fontSize,
              std::uint32_t color, bool bold = false);

    /// The box, before the object's scale.
    int width() const { return _look.box.width; }
    int height() const { return _look.box.height; }
    void setSize(int width, int height) { _look.box = {width, height}; }

    const std::string& text() const { return _look.text; }
    void setText(std::string text) { _look.text = std::move(text); }
    const std::string& fontName() const { return _look.fontName; }
    double fontSize() const { return _look.fontSize; }
    std::uint32_t color() const { return _look.color; }
    void setColor(std::uint32_t color) { _look.color = color; }
    bool bold() const { return _look.isBold; }
    void setBold(bool isBold) { _look.isBold = isBold; }
    /// Whether the font is made smaller until the text fits the box.
    bool autoScale() const { return _look.autoScales; }
    void setAutoScale(bool autoScales) { _look.autoScales = autoScales; }

    void dispose() override;

protected:
    void drawContent(const Placement& placement, std::vector<Quad>& quads) override;

private:
    struct Look {
        Size box;
        std::string text;
        std::string fontName;
        double fontSize = 0;
        std::uint32_t color = 0;
        bool isBold = false;
        bool autoScales = false;

        bool operator==(const Look&) const = default;
    };

    void rasterise();

    Look _look;
    Look _rasterisedLook;
    std::shared_ptr<const HeldPixels> _ink;
    Point _inkPosition;
    bool _isDisposed = false;
};

}  // namespace platform::gpu
