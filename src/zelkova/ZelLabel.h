#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/gpu/TextField.h"
#include "zelkova/ZelEntity.h"
#include "zelkova/utils/ZelColor.h"

namespace zelkova {

/// A text in a box of 256 by 48 design units, drawn centred on its position. The font shrinks to fit.
class ZelLabel : public ZelEntity {
public:
    static constexpr std::string_view LEFT = "left";
    static constexpr std::string_view RIGHT = "right";
    static constexpr std::string_view CENTER = "center";
    static constexpr std::string_view JUSTIFY = "justify";

    /// The size is in design units.
    explicit ZelLabel(std::string fontName, int size = 8, std::uint32_t color = ZelColor::WHITE);

    void destroy() override;
    void draw(ZelCamera& camera) override;

    const std::string& text() const { return _textField->text(); }
    void setText(std::string text);
    /// The box, in pixels.
    void setSize(int boxWidth, int boxHeight);
    /// Recolours the text, and leaves what `color` reports as it is.
    void setColor(std::uint32_t color) { _textField->setColor(color & ZelColor::kRgbMask); }
    /// White at first, whatever colour the constructor gave the text.
    std::uint32_t color() const { return _color; }
    /// Stores the colour and gives it to the text, except white while the label is opaque.
    void storeColor(std::uint32_t color);
    double alpha() const { return _textField->alpha(); }
    void setAlpha(double alpha) { _textField->setAlpha(alpha); }
    bool bold() const { return _textField->bold(); }
    void setBold(bool isBold) { _textField->setBold(isBold); }
    bool autoSize() const { return _textField->autoScale(); }
    void setAutoSize(bool fitsFont) { _textField->setAutoScale(fitsFont); }
    /// In characters, not bytes.
    int numChars() const;
    int numLines() const { return -1; }

    /// Between the two, the bounds wait for the next draw or for the end.
    void beginChange() { _canRedraw = false; }
    void endChange();

    // A GPU text field has no alignment, filters, strokes or highlights: these leave its look as it is.
    std::string_view align() const { return LEFT; }
    void setAlign(std::string_view /*align*/) {}
    void applyFilters() { resetHelpers(); }
    void setStroke(std::uint32_t /*color*/ = ZelColor::kOpaqueBlack) {}
    void highlightText(std::string_view /*text*/, std::uint32_t /*color*/) {}

    /// Kept, but not used in drawing.
    bool smoothing = true;

protected:
    ZelPoint frameOffset() const override { return {-origin.x, -origin.y}; }
    void drawText(const ZelCamera& camera);
    void resetHelpers();

private:
    void takeBoxSize();

    std::shared_ptr<platform::gpu::TextField> _textField;
    std::uint32_t _color = ZelColor::WHITE;
    bool _canRedraw = true;
};

}  // namespace zelkova
