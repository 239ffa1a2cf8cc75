// The part of ZelAnimation that turns symbols and pictures into textures.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/classic/MovieClip.h"
#include "platform/classic/Pixels.h"
#include "platform/runtime/Text.h"
#include "zelkova/ZelAnimation.h"
#include "zelkova/ZelG.h"
#include "zelkova/ZelMath.h"

namespace zelkova {
namespace {

using platform::Matrix;
using platform::classic::PixelRect;
using platform::classic::Pixels;
using platform::gpu::Texture;

constexpr double kDesignWidth = 640;
constexpr double kSmallTextureSide = 200;  // pixels; a side below it keeps its resolution
constexpr double kMaxTextureSide = 1024;
constexpr double kShrinkThreshold =
    0.875;  // of the next power of two; a side up to it drops to the one below
constexpr double kUnscaledTolerance = 0.0001;
constexpr double kNominalFps = 2;

double powerOfTwoFrom(double value) {
    double power = 1;
    while (power < value) power *= 2;
    return power;
}

std::string wholeText(double number) {
    return platform::numberToText(std::floor(number + 0.5));
}

void logBake(const std::string& line) {
    try {
        ZelG::bakeLog(line);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
        // The log fails while the game has no host, and baking must go on without one.
    }
}

void childNextFrame(const platform::classic::MovieClip& clip) {
    for (const auto& child : clip.children()) {
        if (auto* nested = dynamic_cast<platform::classic::MovieClip*>(child.get())) {
            childNextFrame(*nested);
            nested->nextFrame();
        }
    }
}

void mirror(Pixels& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        const auto row =
            picture.data().subspan(static_cast<std::size_t>(y) * picture.width(), picture.width());
        std::reverse(row.begin(), row.end());
    }
}

}  // namespace

double ZelAnimation::GetOptimalScale(double size) {
    if (size < kSmallTextureSide) {
        logBake(wholeText(size) + " save Original");
        return 1;
    }
    double reduced = kMaxTextureSide;
    if (size <= kMaxTextureSide) {
        const double power = powerOfTwoFrom(size - 1);
        if (size > kShrinkThreshold * power) return 1;
        reduced = power / 2;
    }
    logBake(wholeText(size) + " -> " + wholeText(reduced));
    return reduced / size;
}

void ZelAnimation::makeFromMovieClip(platform::classic::MovieClip& clip, bool fitWidth) {
    const ZelPoint displayScale(fitWidth ? ZelG::width / kDesignWidth : ZelG::scale, ZelG::scale);
    const platform::Rect bounds = clip.bounds();
    ZelPoint textureScale;
    textureScale.x = GetOptimalScale(bounds.width * displayScale.x + INDENT_FOR_FILTER_DOUBLED);
    textureScale.y = GetOptimalScale(bounds.height * displayScale.y + INDENT_FOR_FILTER_DOUBLED);

    Pixels canvas;
    PixelRect inked;
    for (int count = 0; count < clip.totalFrames(); ++count) {
        bakeFrame(clip, displayScale.copy().multiplyPoint(textureScale), canvas, inked);
        clip.gotoAndStop(clip.currentFrame() % clip.totalFrames() + 1);
        childNextFrame(clip);
    }
    setFrameRectangles();
    finishBake(clip.symbolName(), textureScale);
}

void ZelAnimation::makeFromBitmap(const Pixels& bitmap, double scaleX, double scaleY) {
    ZelPoint textureScale;
    textureScale.x = GetOptimalScale(bitmap.width() * scaleX);
    textureScale.y = GetOptimalScale(bitmap.height() * scaleY);

    // A side that was scaled to a power of two can come out a rounding error short of it.
    constexpr double kRoundingSlack = 1e-9;
    Pixels scaled(platform::toInt32(bitmap.width() * scaleX * textureScale.x + kRoundingSlack),
                  platform::toInt32(bitmap.height() * scaleY * textureScale.y + kRoundingSlack));
    scaled.draw(bitmap, Matrix::scaling(scaleX * textureScale.x, scaleY * textureScale.y));
    addFrame(Texture::fromPixels(std::move(scaled)), 0, 0);
    finishBake("Bitmap", textureScale);
}

void ZelAnimation::makeFromGraphic(const platform::EmbeddedFile& picture, int frameWidth, int frameHeight,
                                   double originX, double originY, bool flipped) {
    Pixels sheet = Pixels::decode(picture.bytes);
    if (flipped) mirror(sheet);

    PixelRect cell{0, 0, frameWidth > 0 ? frameWidth : sheet.width(),
                   frameHeight > 0 ? frameHeight : sheet.height()};
    std::vector<Pixels> cells;
    for (cell.y = 0; cell.bottom() <= sheet.height(); cell.y += cell.height) {
        for (cell.x = 0; cell.right() <= sheet.width(); cell.x += cell.width)
            cells.push_back(sheet.cropped(cell));
    }
    makeFromFrames(cells, originX, originY);
}

void ZelAnimation::makeFromFrames(const std::vector<Pixels>& bitmaps, double originX, double originY) {
    for (const Pixels& bitmap : bitmaps) addFrame(Texture::fromPixels(bitmap), originX, originY);
    setFrameRectangles();
    if (totalFrames > 0) makeMovieClip();
}

// Most frames of a clip have one size. Then the canvas is kept from one to the next, and only what the
// frame before inked is cleared.
void ZelAnimation::bakeFrame(const platform::classic::MovieClip& clip, const ZelPoint& scale, Pixels& canvas,
                             PixelRect& inked) {
    const platform::Rect bounds = clip.bounds();
    const double left = ZelMath::floor(bounds.x * scale.x) - INDENT_FOR_FILTER;
    const double top = ZelMath::floor(bounds.y * scale.y) - INDENT_FOR_FILTER;
    const int width = ZelMath::ceil(bounds.width * scale.x) + INDENT_FOR_FILTER_DOUBLED;
    const int height = ZelMath::ceil(bounds.height * scale.y) + INDENT_FOR_FILTER_DOUBLED;
    if (canvas.width() == width && canvas.height() == height) {
        canvas.fillRect(inked, 0);
    } else {
        canvas = Pixels(width, height);
    }
    canvas.draw(clip, Matrix::scaling(scale.x, scale.y).then(Matrix::translation(-left, -top)));

    // One clear pixel stays all round, so that the edges are soft when the texture is turned or scaled.
    inked = canvas.alphaBounds();
    const PixelRect kept{inked.x - 1, inked.y - 1, inked.width + 2, inked.height + 2};
    // Handed over whole, the frame is packed while the next is drawn.
    addFrame(Texture::fromPixels(canvas.cropped(kept)), left + kept.x, top + kept.y);
}

void ZelAnimation::addFrame(std::shared_ptr<platform::gpu::Texture> texture, double x, double y) {
    width = std::max(width, texture->width());
    height = std::max(height, texture->height());
    _frames->textures.push_back(std::move(texture));
    _frames->offsetX.push_back(x);
    _frames->offsetY.push_back(y);
    ++totalFrames;
}

// Through these, the movie clip's origin lies on the registration point in every frame.
void ZelAnimation::setFrameRectangles() {
    for (int index = 0; index < totalFrames; ++index) {
        const ZelRect frame = frameRect(index);
        frames()[index]->setFrame(
            {-frame.x, -frame.y, static_cast<double>(width), static_cast<double>(height)});
    }
}

void ZelAnimation::makeMovieClip() {
    movieClip = std::make_shared<platform::gpu::MovieClip>(frames(), kNominalFps);
    movieClip->setSmoothing(platform::Smoothing::none);
    movieClip->setTouchable(false);
}

void ZelAnimation::finishBake(const std::string& className, const ZelPoint& textureScale) {
    makeMovieClip();
    logBake(className + " !!!!!!!!Size: " + wholeText(powerOfTwoFrom(width)) + " x " +
            wholeText(powerOfTwoFrom(height)));
    if (!textureScale.equal(1, 1, kUnscaledTolerance)) movieClip->setSmoothing(platform::Smoothing::bilinear);
    ScaleX = 1 / textureScale.x;
    ScaleY = 1 / textureScale.y;
    movieClip->setScaleX(ScaleX);
    movieClip->setScaleY(ScaleY);
}

}  // namespace zelkova
