/*
 * Renders SVG into pixel buffers with librsvg and cairo, and reads symbol libraries whose
 * backgrounds are drawn that way. Files and library backgrounds alike go through renderSvg().
 * Stepping a clip's frames is separate from this and works on clips that already exist.
 */
#include "pictures/Pictures.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <librsvg/rsvg.h>

#include "platform/runtime/Text.h"

namespace pictures {
namespace {

using platform::classic::MovieClip;
using platform::classic::Pixels;

// Wraps a C object so that it is released on every way out, exceptions included. The two types
// differ for g_object_unref, which takes a void pointer whatever the object is. A null pointer is
// never passed to `release`.
template <class Object, class Argument>
auto own(Object* object, void (*release)(Argument*)) {
    return std::unique_ptr<Object, decltype(release)>(object, release);
}

// Takes over `error`, which must not be null, and frees it once its message has been copied into
// the exception.
[[noreturn]] void fail(const std::string& path, GError* error) {
    throw std::runtime_error(path + ": " + own(error, g_error_free)->message);
}

// A nested clip's children are stepped before the clip itself moves on, so children that its new
// frame brings in are not stepped in the same pass.
void stepNestedClips(const MovieClip& clip) {
    for (const auto& child : clip.children()) {
        if (auto* nested = dynamic_cast<MovieClip*>(child.get())) {
            stepNestedClips(*nested);
            nested->nextFrame();
        }
    }
}

}  // namespace

Pixels renderSvg(const std::string& path, std::string_view svg, double scale) {
    GError* error = nullptr;
    const auto* bytes = reinterpret_cast<const guint8*>(svg.data());
    const auto document = own(rsvg_handle_new_from_data(bytes, svg.size(), &error), g_object_unref);
    if (!document) fail(path, error);
    double width = 0;
    double height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(document.get(), &width, &height)) {
        throw std::runtime_error(path + ": the picture has no width and height");
    }

    // The buffer is rounded up so that a part of a pixel at the edge still fits: a width of 100.5
    // takes 101 pixels, while the drawing keeps its 100.5.
    const RsvgRectangle viewport{0, 0, width * scale, height * scale};
    Pixels pixels(platform::toInt32(std::ceil(viewport.width)),
                  platform::toInt32(std::ceil(viewport.height)));
    // Cairo draws straight into the memory of `pixels`, with rows of 4 bytes a pixel and no
    // padding, so the buffer must not be resized while the surface is in use.
    auto* memory = reinterpret_cast<unsigned char*>(pixels.data().data());
    const auto surface = own(cairo_image_surface_create_for_data(memory, CAIRO_FORMAT_ARGB32, pixels.width(),
                                                                 pixels.height(), pixels.width() * 4),
                             cairo_surface_destroy);
    const auto context = own(cairo_create(surface.get()), cairo_destroy);
    if (!rsvg_handle_render_document(document.get(), context.get(), &viewport, &error)) fail(path, error);
    return pixels;
}

Pixels renderSvgFile(const std::string& path, double scale) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(path + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return renderSvg(path, text.str(), scale);
}

platform::classic::SymbolLibrary readLibrary(const std::vector<std::string>& folders) {
    const auto backgrounds = [](const std::string& path, std::string_view svg) -> std::optional<Pixels> {
        // Looks at the nearest folder alone: backgrounds/sky.svg is rendered here,
        // backgrounds/old/sky.svg is declined.
        if (std::filesystem::path(path).parent_path().filename() != "backgrounds") return std::nullopt;
        return renderSvg(path, svg);
    };
    return platform::classic::SymbolLibrary::fromFolders(folders, backgrounds);
}

void stepFrame(MovieClip& clip) {
    // The clip moves first, so the children of its new frame are the ones that get stepped.
    clip.gotoAndStop(clip.currentFrame() + 1);
    stepNestedClips(clip);
}

}  // namespace pictures
