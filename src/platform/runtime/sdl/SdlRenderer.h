#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/runtime/Window.h"
#include "platform/runtime/sdl/SdlHandle.h"

namespace platform {

/// Draws pictures into a window with premultiplied blending. Pixels go to the device when they are first
/// drawn, and leave it when nobody holds them any more or when they have not been drawn for a while.
class SdlRenderer {
public:
    /// Triangles over a picture, in its pixels.
    struct Mesh {
        std::vector<Point> corners;
        std::vector<int> triangles;
    };

    /// Throws std::runtime_error.
    explicit SdlRenderer(SDL_Window& window);

    Size outputSize() const;
    /// The pixels of the window that a picture of this size covers.
    Rect areaOf(Size pictureSize) const;

    void show(const Picture& picture);
    classic::Pixels capture(const Picture& picture);
    /// Returns when the device has done all that it was given.
    void finish();

private:
    struct Upload {
        // Also keeps the key's address from being used again.
        std::weak_ptr<const PixelSource> source;
        std::size_t bytes = 0;
        /// The number of the picture that drew it last.
        std::uint64_t drawn = 0;
        SdlHandle<SDL_Texture> texture;
        bool isOpaque = false;
        /// A middle that is all of one colour; often empty.
        classic::PixelRect flat;
        std::uint32_t flatColor = 0;
        /// Where the picture hides all beneath it, and where it lets some through. Parts that are wholly
        /// transparent are in neither.
        std::vector<classic::PixelRect> opaqueParts;
        Mesh opaqueMesh;
        Mesh translucentMesh;
    };

    void draw(const Picture& picture);
    void drawBackdrop(const Quad& backdrop, std::span<const Quad> above);
    classic::PixelRect areaHiddenBy(const Quad& quad);
    void drawQuad(const Quad& quad);
    void drawParts(const Quad& quad, const Upload& upload, double screenArea);
    void drawAreas(const Quad& quad, std::span<const classic::PixelRect> areas, SDL_Texture* texture,
                   std::uint32_t color);
    void drawMesh(const Quad& quad, const Mesh& mesh, SDL_Texture* texture, std::uint32_t color);
    void drawOverlay(const Picture& picture);
    void clear(std::uint32_t color);
    void setSmoothing(SDL_Texture& texture, Smoothing smoothing);
    const Upload& uploadOf(const std::shared_ptr<const PixelSource>& picture);
    void dropSpareUploads();
    bool fitTexture(SdlHandle<SDL_Texture>& texture, Size size, SDL_TextureAccess access);

    SdlHandle<SDL_Renderer> _renderer;
    std::unordered_map<const PixelSource*, Upload> _uploads;
    std::uint64_t _picturesDrawn = 0;
    SdlHandle<SDL_Texture> _overlay;
    /// Where the picture is drawn first when the window has another size.
    SdlHandle<SDL_Texture> _canvas;
    /// Kept from one draw to the next, so that a steady frame allocates nothing.
    Mesh _areas;
    std::vector<SDL_Vertex> _vertices;
    std::vector<std::pair<std::uint64_t, const PixelSource*>> _spareUploads;
};

}  // namespace platform
