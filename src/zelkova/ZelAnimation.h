#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/gpu/MovieClip.h"
#include "platform/runtime/EmbeddedFile.h"
#include "zelkova/ZelRect.h"

namespace platform::classic {
class MovieClip;
class Pixels;
struct PixelRect;
}  // namespace platform::classic

namespace zelkova {

/// A symbol or picture baked into one texture a frame. It is built once, by one of the `makeFrom`
/// operations; the entities that show it use copies, which share its textures and offsets.
class ZelAnimation {
public:
    /// An animation of this name, or a copy of this name, frees the textures when it is destroyed.
    static constexpr const char* kUnnamed = "noname";
    /// Pixels laid around a frame while it is baked, for glows that reach beyond its bounds.
    static constexpr int INDENT_FOR_FILTER = 64;
    static constexpr int INDENT_FOR_FILTER_DOUBLED = 2 * INDENT_FOR_FILTER;

    /// Without a key, under the animation's name. What was there is replaced, but not destroyed.
    static std::shared_ptr<ZelAnimation> toCache(std::shared_ptr<ZelAnimation> animation,
                                                 const std::optional<std::string>& key = {});
    /// Throws std::out_of_range.
    static std::shared_ptr<ZelAnimation> fromCache(std::string_view key);
    static void removeFromCache(std::string_view key);
    static void clearCache();

    /// The scale that keeps small a texture side of `size` pixels. It says what it does in the bake log.
    static double GetOptimalScale(double size);

    explicit ZelAnimation(std::string name = kUnnamed) : name(std::move(name)) {}

    void destroy();

    /// Bakes every frame at `ZelG::scale`; with `fitWidth`, the design's width spans the whole display.
    void makeFromMovieClip(platform::classic::MovieClip& clip, bool fitWidth = false);
    void makeFromBitmap(const platform::classic::Pixels& bitmap, double scaleX = 1, double scaleY = 1);
    /// Cuts a PNG or JPEG into frames, row by row. A frame size of 0 stands for the picture's own.
    void makeFromGraphic(const platform::EmbeddedFile& picture, int frameWidth = 0, int frameHeight = 0,
                         double originX = 0, double originY = 0, bool flipped = false);
    /// One frame from each bitmap, unscaled.
    void makeFromFrames(const std::vector<platform::classic::Pixels>& bitmaps, double originX = 0,
                        double originY = 0);

    /// Shares the frames, and has a movie clip of its own. Throws std::logic_error when there are none.
    std::shared_ptr<ZelAnimation> copy(std::string copyName) const;

    /// A freed texture leaves null behind.
    const std::vector<std::shared_ptr<platform::gpu::Texture>>& frames() const { return _frames->textures; }
    /// From the registration point to each texture's top left corner, in texture pixels.
    std::vector<double>& offsetX() { return _frames->offsetX; }
    std::vector<double>& offsetY() { return _frames->offsetY; }

    /// Frames are counted from 0 here.
    bool hasFrame(int index) const;
    /// The offsets and the size of a frame that is there.
    ZelRect frameRect(int index) const;
    void showFrame(int index);
    /// Puts the movie clip at a display position, at `scale` times its display size.
    void place(const ZelPoint& position, const ZelPoint& scale, double degrees);

    /// Null until the animation is built.
    std::shared_ptr<platform::gpu::MovieClip> movieClip;
    std::string name;
    /// The scale at which the textures appear at display size.
    double ScaleX = 1;
    double ScaleY = 1;
    int totalFrames = 0;
    /// Of the largest texture.
    int width = 0;
    int height = 0;

private:
    struct Frames {
        std::vector<std::shared_ptr<platform::gpu::Texture>> textures;
        std::vector<double> offsetX;
        std::vector<double> offsetY;
    };

    void bakeFrame(const platform::classic::MovieClip& clip, const ZelPoint& scale,
                   platform::classic::Pixels& canvas, platform::classic::PixelRect& inked);
    void addFrame(std::shared_ptr<platform::gpu::Texture> texture, double x, double y);
    void setFrameRectangles();
    void makeMovieClip();
    void finishBake(const std::string& className, const ZelPoint& textureScale);

    std::shared_ptr<Frames> _frames = std::make_shared<Frames>();
};

}  // namespace zelkova
