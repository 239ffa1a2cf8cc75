/*
 * Lays text out with a classic text field, paints it into pixels the size of the box and keeps
 * only the inked part, with its position. Setters change `_look` alone; drawing compares it with
 * the look last rasterised and paints again when they differ. After disposal nothing is drawn or
 * rasterised.
 */
#include "platform/gpu/TextField.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "platform/classic/Pixels.h"
#include "platform/classic/TextField.h"

namespace platform::gpu {
namespace {

constexpr double kSmallestFontSize = 4;
constexpr double kInsets = 2 * classic::TextField::kInset;

}  // namespace

TextField::TextField(int width, int height, std::string text, std::string fontName, double fontSize,
                     std::uint32_t color, bool bold)
    : _look{{width, height}, std::move(text), std::move(fontName), fontSize, color, bold} {}

void TextField::dispose() {
    _isDisposed = true;
    _ink.reset();
}

void TextField::drawContent(const Placement& placement, std::vector<Quad>& quads) {
    if (_isDisposed) return;
    if (_look != _rasterisedLook) rasterise();
    if (!_ink) return;

    // The cropped ink is first moved to its place in the box, then the box is placed.
    Matrix matrix = Matrix::translation(_inkPosition.x, _inkPosition.y).then(placement.matrix);
    // Between two pixels, upright text would only blur.
    if (matrix.a == 1 && matrix.d == 1) {
        matrix.tx = std::round(matrix.tx);
        matrix.ty = std::round(matrix.ty);
    }
    quads.emplace_back(Quad{_ink, placement}).placement.matrix = matrix;
}

void TextField::rasterise() {
    // Noted before the early return, so that an empty text or box is not tried again on every
    // frame.
    _rasterisedLook = _look;
    _ink.reset();
    const Size box = _look.box;
    if (_look.text.empty() || box.width <= 0 || box.height <= 0) return;

    classic::TextFormat format{_look.fontName, _look.fontSize, _look.color, _look.isBold,
                               classic::TextAlign::center};
    const auto field = std::make_shared<classic::TextField>();
    field->setWidth(box.width);
    field->setWordWrap(true);
    field->setClipsText(false);
    field->setDefaultTextFormat(format);
    field->setText(_look.text);

    const auto fits = [&] {
        return field->textWidth() <= box.width - kInsets && field->textHeight() <= box.height - kInsets;
    };
    // Goes down by one and stops at the smallest size: 5.5, 4.5, 4. Text that still does not fit
    // is drawn at that size.
    while (_look.autoScales && format.size > kSmallestFontSize && !fits()) {
        format.size = std::max(format.size - 1, kSmallestFontSize);
        field->setTextFormat(format);
    }

    classic::Pixels pixels(box.width, box.height);
    // A box 40 high with text and insets of 24 moves the text down by 8. Text that is too tall
    // gets a negative shift and loses as much above as below.
    pixels.draw(*field, Matrix::translation(0, std::round((box.height - kInsets - field->textHeight()) / 2)));
    // The transparent rim lets the edges of turned text fade out.
    const classic::PixelRect ink = pixels.alphaBounds();
    _ink = std::make_shared<const HeldPixels>(
        pixels.cropped({ink.x - 1, ink.y - 1, ink.width + 2, ink.height + 2}));
    // Matches the crop's corner, rim included: ink at (10, 8) is placed from (9, 7).
    _inkPosition = {ink.x - 1.0, ink.y - 1.0};
}

}  // namespace platform::gpu
