/*
 * Lays out the frames of a symbol in a grid of equal cells under a title. A first pass over the
 * frames measures the area that they need together; then a fresh clip is stepped through them, and
 * each frame is drawn in a cell of its own and copied to its place.
 */
#include "artsheet/SymbolSheet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "pictures/Pictures.h"
#include "platform/classic/Shape.h"
#include "platform/classic/TextField.h"
#include "platform/runtime/Text.h"

namespace artsheet {
namespace {

using namespace platform;
using namespace platform::classic;

constexpr int kWidestSheetPixels = 1900;
constexpr int kNarrowestSheetPixels = 420;
constexpr int kTitlePixels = 26;
constexpr int kGapPixels = 3;
constexpr int kMarginPixels = 12;
constexpr double kMarkPixels = 6;
constexpr std::uint32_t kSheetColor = 0xFF2E3238;
constexpr std::uint32_t kCellColor = 0xFF7E8C96;
constexpr std::uint32_t kMarkColor = 0xFF00FF;

void write(Pixels& sheet, const std::string& words, double size, int x, int y) {
    const auto label = std::make_shared<TextField>();
    label->setDefaultTextFormat({.size = size, .color = 0xFFFFFF});
    label->setAutoSize(TextField::AutoSize::left);
    label->setText(words);
    sheet.draw(*label, Matrix::translation(x, y));
}

// The caller's matrix shifts without scaling, so the cross keeps its size in pixels whatever the
// scale of the art.
void markPoint(Pixels& cell, const Matrix& toPoint) {
    const auto cross = std::make_shared<Shape>();
    Graphics& pen = cross->graphics();
    pen.lineStyle(1, kMarkColor, 0.8);
    pen.moveTo(-kMarkPixels, 0);
    pen.lineTo(kMarkPixels, 0);
    pen.moveTo(0, -kMarkPixels);
    pen.lineTo(0, kMarkPixels);
    cell.draw(*cross, toPoint);
}

// The clip is stepped once for each frame and not put back, so drawing from the first frame takes
// another clip.
Rect boundsOfAllFrames(MovieClip& clip) {
    Rect bounds;
    for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
        bounds = bounds.united(clip.bounds());
        pictures::stepFrame(clip);
    }
    return bounds;
}

std::string titleOf(const MovieClip& clip) {
    const Rect bounds = clip.bounds();
    const auto shown = [](double number) { return numberToText(std::round(number * 10) / 10); };
    return clip.symbolName() + "    " + shown(bounds.width) + " x " + shown(bounds.height) + " at (" +
           shown(bounds.x) + ", " + shown(bounds.y) + ")";
}

}  // namespace

Pixels drawSymbolSheet(const SymbolLibrary& library, const std::string& symbol, double scale) {
    const Matrix scaling = Matrix::scaling(scale, scale);
    // The small square keeps the registration point at 0, 0 inside the area and gives even a
    // symbol with empty bounds some size.
    const Rect reach = scaling.apply(boundsOfAllFrames(*library.create(symbol))).united({-1, -1, 2, 2});
    const PixelRect area =
        PixelRect::around({reach.x - kMarginPixels, reach.y - kMarginPixels, reach.width + 2 * kMarginPixels,
                           reach.height + 2 * kMarginPixels});
    const Matrix toPoint = Matrix::translation(-area.x, -area.y);
    const Size pitch{area.width + kGapPixels, area.height + kGapPixels};

    const auto clip = library.create(symbol);
    const int frames = clip->totalFrames();
    const int squarish = toInt32(std::sqrt(frames));
    // As many columns as fit the widest sheet, but at least about the square root of the frame
    // count and at most one for each frame. With 20 frames, a pitch of 128 gives 1900 / 128 = 14
    // columns and (20 + 13) / 14 = 2 rows. A pitch of 1000 would give 1 column, which is raised to
    // 4, so the sheet may become wider than the limit.
    const int columns = std::clamp(kWidestSheetPixels / pitch.width, squarish, frames);
    const int rows = (frames + columns - 1) / columns;
    Pixels sheet(std::max(columns * pitch.width + kGapPixels, kNarrowestSheetPixels),
                 kTitlePixels + rows * pitch.height, kSheetColor);
    // Has to come before the loop, because the title gives the bounds of the frame that the clip
    // is on, here the first, in unscaled units.
    write(sheet, titleOf(*clip), 15, kGapPixels, kGapPixels);

    for (int index = 0; index < frames; ++index) {
        Pixels cell(area.width, area.height, kCellColor);
        cell.draw(*clip, scaling.then(toPoint));
        markPoint(cell, toPoint);
        write(cell, std::to_string(index + 1), 11, 0, 0);
        // With 14 columns and a pitch of 128 by 78, index 15 goes to column 1 of row 1, at x 3 +
        // 128 = 131 and y 26 + 78 = 104.
        sheet.copyPixels(cell, cell.rect(), kGapPixels + index % columns * pitch.width,
                         kTitlePixels + index / columns * pitch.height);
        pictures::stepFrame(*clip);
    }
    return sheet;
}

}  // namespace artsheet
