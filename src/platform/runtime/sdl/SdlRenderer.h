#pragma once

#include <cstdint>
#include <memory>
#include <optional>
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
        /// The number of the picture that drew it last, or that showed a layer made from it.
        std::uint64_t drawn = 0;
        SdlHandle<SDL_Texture> texture;
        /// Never the same for two uploads.
        std::uint64_t serial = 0;
        Size size;
        bool isOpaque = false;
        /// A middle that is all of one colour; often empty.
        classic::PixelRect flat;
        std::uint32_t flatColor = 0;
        /// Where the picture hides all beneath it, and where it lets some through. Parts that are wholly
        /// transparent are in neither.
        std::vector<classic::PixelRect> opaqueParts;
        std::vector<classic::PixelRect> translucentParts;
        Mesh opaqueMesh;
        Mesh translucentMesh;
    };

    /// Still pictures that lie next to each other in a frame, drawn together at the screen's size.
    struct Layer {
        std::vector<Quad> quads;
        Upload upload;
        Placement placement;
    };

    /// What a frame draws, from the bottom up: a picture as it comes, or a layer.
    struct Item {
        const Quad* quad = nullptr;
        const Layer* layer = nullptr;
    };

    /// Something above the backdrop with opaque parts.
    struct Hider {
        const Upload* upload;
        std::uint64_t serial;
        Placement placement;

        bool operator==(const Hider& other) const {
            return serial == other.serial && placement == other.placement;
        }
    };

    static const Placement& placementOf(const Item& item) {
        return item.layer != nullptr ? item.layer->placement : item.quad->placement;
    }
    static void analyse(Upload& upload, const classic::Pixels& pixels);
    static void setParts(Upload& upload, std::vector<classic::PixelRect> opaque,
                         std::vector<classic::PixelRect> translucent);

    void draw(const Picture& picture);
    void findLayers(const Picture& picture);
    Layer compose(std::span<const Quad> run, const Picture& picture);
    void drawItems(std::span<const Item> items);
    void drawBackdrop(const Item& backdrop, std::span<const Item> above);
    void findWhereBackdropShows();
    void drawItem(const Item& item, const std::optional<Rect>& clip = {});
    void drawQuad(const Quad& quad);
    void drawPicture(const Placement& placement, Smoothing smoothing, const Upload& upload);
    void drawParts(const Placement& placement, Smoothing smoothing, const Upload& upload, double screenArea);
    void drawAreas(const Placement& placement, const Upload& upload,
                   std::span<const classic::PixelRect> areas, SDL_Texture* texture, std::uint32_t color);
    void drawMesh(const Placement& placement, const Upload& upload, const Mesh& mesh, SDL_Texture* texture,
                  std::uint32_t color);
    void drawOverlay(const Picture& picture);
    void clear(std::uint32_t color, Uint8 alpha = SDL_ALPHA_OPAQUE);
    void setSmoothing(SDL_Texture& texture, Smoothing smoothing);
    const Upload& uploadOf(const std::shared_ptr<const PixelSource>& picture);
    void keepLayerSources();
    void dropSpareUploads();
    bool fitTexture(SdlHandle<SDL_Texture>& texture, Size size, SDL_TextureAccess access);

    SdlHandle<SDL_Renderer> _renderer;
    std::unordered_map<const PixelSource*, Upload> _uploads;
    std::uint64_t _picturesDrawn = 0;
    /// Those of the last frame, bottom first.
    std::vector<Layer> _layers;
    std::vector<Item> _items;
    std::uint64_t _uploadsMade = 0;
    std::vector<Hider> _hiders;
    /// Where the backdrop showed last, and what hid the rest.
    std::vector<Hider> _backdropHiders;
    classic::PixelRect _backdropArea;
    std::vector<classic::PixelRect> _backdropShows;
    SdlHandle<SDL_Texture> _overlay;
    /// Where the picture is drawn first when the window has another size.
    SdlHandle<SDL_Texture> _canvas;
    /// Kept from one draw to the next, so that a steady frame allocates nothing.
    Mesh _areas;
    std::vector<SDL_Vertex> _vertices;
    std::vector<std::pair<std::uint64_t, const PixelSource*>> _spareUploads;
};

}  // namespace platform
