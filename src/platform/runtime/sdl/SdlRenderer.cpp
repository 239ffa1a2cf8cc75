#include "platform/runtime/sdl/SdlRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <link.h>

namespace platform {
namespace {

using classic::PixelRect;
using classic::Pixels;

constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr std::uint32_t kOpaque = 0xFF000000;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
/// Pixels of the screen, below which a flat middle saves less than its extra draws cost.
constexpr double kSmallestFlatArea = 256 * 256;
/// Pixels of the screen, below which the parts of a picture save less than their extra draws cost.
constexpr double kSmallestPartedArea = 256 * 256;
/// The side of the squares, in pixels of a picture, that are told apart as transparent, opaque or neither.
constexpr int kPartSide = 32;
/// How much may stay on the device although the last picture did not show it: enough for the small loops
/// of a level.
constexpr std::size_t kSpareUploadBytes = std::size_t{8} << 20;

// The colours of every texture are premultiplied, so that filtering never darkens a transparent edge.
SDL_BlendMode premultiplied(BlendMode mode) {
    const SDL_BlendFactor kept =
        mode == BlendMode::add ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      kept, SDL_BLENDOPERATION_ADD);
}

bool isSolid(const Placement& placement) {
    return placement.alpha == 1 && placement.blendMode == BlendMode::normal;
}

SDL_Rect toSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

int pitchOf(const Pixels& pixels) {
    return pixels.width() * static_cast<int>(sizeof(std::uint32_t));
}

PixelRect rectOf(const PixelSource& picture) {
    const Size size = picture.size();
    return {0, 0, size.width, size.height};
}

void copyToTexture(const Pixels& pixels, const PixelRect& area, SDL_Texture* texture) {
    if (area.isEmpty()) return;
    const SDL_Rect rect = toSdl(area);
    SDL_UpdateTexture(texture, &rect, &pixels.data()[area.y * pixels.width() + area.x], pitchOf(pixels));
}

// It keeps a pixel away from any other colour, which filtering would mix in.
PixelRect flatMiddleOf(const Pixels& pixels) {
    if (pixels.rect().isEmpty()) return {};
    const auto at = [&](int x, int y) { return pixels.data()[y * pixels.width() + x]; };
    const int middleX = pixels.width() / 2;
    const int middleY = pixels.height() / 2;
    const std::uint32_t color = at(middleX, middleY);

    int left = middleX, right = middleX + 1, top = middleY, bottom = middleY + 1;
    while (left > 0 && at(left - 1, middleY) == color) --left;
    while (right < pixels.width() && at(right, middleY) == color) ++right;
    const auto isFlatRow = [&](int y) {
        return std::ranges::count(pixels.data().subspan(y * pixels.width() + left, right - left), color) ==
               right - left;
    };
    while (top > 0 && isFlatRow(top - 1)) --top;
    while (bottom < pixels.height() && isFlatRow(bottom)) ++bottom;
    return {left + 1, top + 1, right - left - 2, bottom - top - 2};
}

enum class Cover : std::uint8_t { none, some, all };

// A pixel more on every side is looked at, since filtering reaches into it.
Cover coverOf(const Pixels& pixels, const PixelRect& square) {
    const PixelRect reach =
        PixelRect{square.x - 1, square.y - 1, square.width + 2, square.height + 2}.intersected(pixels.rect());
    bool isClear = true;
    bool isOpaque = true;
    for (int y = reach.y; y < reach.bottom() && (isClear || isOpaque); ++y) {
        for (const std::uint32_t pixel : pixels.data().subspan(y * pixels.width() + reach.x, reach.width)) {
            isClear = isClear && pixel == 0;
            isOpaque = isOpaque && pixel >= kOpaque;
        }
    }
    if (isClear) return Cover::none;
    return isOpaque ? Cover::all : Cover::some;
}

struct Run {
    int x;
    int right;
    Cover cover;

    bool operator==(const Run&) const = default;
};

// Neighbouring squares of one cover make a single run.
std::vector<Run> runsOf(const Pixels& pixels, int y, int height) {
    std::vector<Run> runs;
    for (int x = 0; x < pixels.width(); x += kPartSide) {
        const int right = std::min(x + kPartSide, pixels.width());
        const Cover cover = coverOf(pixels, {x, y, right - x, height});
        if (!runs.empty() && runs.back().right == x && runs.back().cover == cover) {
            runs.back().right = right;
        } else if (cover != Cover::none) {
            runs.push_back({x, right, cover});
        }
    }
    return runs;
}

struct Parts {
    std::vector<PixelRect> opaque;
    std::vector<PixelRect> translucent;

    std::vector<PixelRect>& of(Cover cover) { return cover == Cover::all ? opaque : translucent; }
};

// Rows of squares that split alike are one row of parts, so that a picture of one cover stays whole.
Parts partsOf(const Pixels& pixels) {
    Parts parts;
    std::vector<Run> above;
    std::vector<std::size_t> partsAbove;
    for (int y = 0; y < pixels.height(); y += kPartSide) {
        const int height = std::min(kPartSide, pixels.height() - y);
        std::vector<Run> runs = runsOf(pixels, y, height);
        if (y > 0 && runs == above) {
            for (std::size_t i = 0; i < runs.size(); ++i)
                parts.of(runs[i].cover)[partsAbove[i]].height += height;
            continue;
        }
        partsAbove.clear();
        for (const Run& run : runs) {
            std::vector<PixelRect>& list = parts.of(run.cover);
            partsAbove.push_back(list.size());
            list.push_back({run.x, y, run.right - run.x, height});
        }
        above = std::move(runs);
    }
    return parts;
}

// Clockwise from the top left.
std::array<Point, 4> endsOf(const PixelRect& rect) {
    const auto x = static_cast<double>(rect.x);
    const auto y = static_cast<double>(rect.y);
    const auto right = static_cast<double>(rect.right());
    const auto bottom = static_cast<double>(rect.bottom());
    return {Point{x, y}, Point{right, y}, Point{right, bottom}, Point{x, bottom}};
}

std::vector<Point> cornersOf(const Parts& parts) {
    std::vector<Point> corners;
    for (const auto* list : {&parts.opaque, &parts.translucent}) {
        for (const PixelRect& part : *list) {
            const std::array ends = endsOf(part);
            corners.insert(corners.end(), ends.begin(), ends.end());
        }
    }
    return corners;
}

// Where two parts meet, each has a corner wherever the other has one on their common side. Were a corner
// to lie on a side without being one of its ends, the rasteriser could leave a pixel there out, or blend it
// twice. Such a part is a fan around its middle, so that every stretch of its outline is an edge.
void addFans(SdlRenderer::Mesh& mesh, std::span<const PixelRect> parts, std::span<const Point> corners) {
    for (const PixelRect& part : parts) {
        const std::array ends = endsOf(part);
        const int middle = static_cast<int>(mesh.corners.size());
        mesh.corners.push_back({part.x + part.width / 2.0, part.y + part.height / 2.0});
        for (std::size_t side = 0; side < ends.size(); ++side) {
            const Point from = ends[side];
            const Point to = ends[(side + 1) % ends.size()];
            const auto distance = [&](const Point& point) {
                return std::abs(point.x - from.x) + std::abs(point.y - from.y);
            };
            const auto isBetween = [](double value, double end, double otherEnd) {
                return std::min(end, otherEnd) < value && value < std::max(end, otherEnd);
            };
            std::vector<Point> between;
            for (const Point& corner : corners) {
                if (from.x == to.x ? corner.x == from.x && isBetween(corner.y, from.y, to.y)
                                   : corner.y == from.y && isBetween(corner.x, from.x, to.x))
                    between.push_back(corner);
            }
            std::ranges::sort(between, {}, distance);
            mesh.corners.push_back(from);
            mesh.corners.insert(mesh.corners.end(), between.begin(),
                                std::unique(between.begin(), between.end()));
        }
        const int count = static_cast<int>(mesh.corners.size()) - middle - 1;
        if (count == 4) {
            // A part that meets others only at its corners is two triangles, as a whole picture is.
            mesh.corners.erase(mesh.corners.begin() + middle);
            for (const int index : {0, 1, 2, 0, 2, 3}) mesh.triangles.push_back(middle + index);
            continue;
        }
        for (int i = 0; i < count; ++i) {
            mesh.triangles.insert(mesh.triangles.end(),
                                  {middle, middle + 1 + i, middle + 1 + (i + 1) % count});
        }
    }
}

// Mesa frees nothing when it is unloaded with the last window, and its tables would be lost each time.
void keepMesaLoaded() {
    std::vector<std::string> paths;
    const auto collect = [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &paths);
    for (const std::string& path : paths) {
        if (path.ends_with("_dri.so") || path.find("_mesa.so") != std::string::npos)
            dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Window& window)
    : _renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)) {
    if (!_renderer) throwSdlError("cannot draw with OpenGL");
    keepMesaLoaded();
}

Size SdlRenderer::outputSize() const {
    Size size;
    SDL_GetWindowSizeInPixels(SDL_RenderGetWindow(_renderer.get()), &size.width, &size.height);
    return size;
}

Rect SdlRenderer::areaOf(Size pictureSize) const {
    const Size output = outputSize();
    const double scale =
        std::min(1.0 * output.width / pictureSize.width, 1.0 * output.height / pictureSize.height);
    const double width = std::max(1.0, std::round(pictureSize.width * scale));
    const double height = std::max(1.0, std::round(pictureSize.height * scale));
    return {std::floor((output.width - width) / 2), std::floor((output.height - height) / 2), width, height};
}

void SdlRenderer::show(const Picture& picture) {
    draw(picture);
    if (_canvas) {
        SDL_SetRenderTarget(_renderer.get(), nullptr);
        clear(0);
        const SDL_Rect area = toSdl(PixelRect::around(areaOf(picture.size)));
        setSmoothing(*_canvas, Smoothing::bilinear);
        SDL_RenderCopy(_renderer.get(), _canvas.get(), nullptr, &area);
    }
    SDL_RenderPresent(_renderer.get());
}

Pixels SdlRenderer::capture(const Picture& picture) {
    draw(picture);
    Pixels pixels(picture.size.width, picture.size.height);
    const SDL_Rect all = toSdl(pixels.rect());
    const int result =
        SDL_RenderReadPixels(_renderer.get(), &all, kPixelFormat, pixels.data().data(), pitchOf(pixels));
    SDL_SetRenderTarget(_renderer.get(), nullptr);
    if (result != 0) throwSdlError("cannot read the screen");
    for (std::uint32_t& pixel : pixels.data()) pixel |= kOpaque;
    return pixels;
}

void SdlRenderer::finish() {
    const SDL_Rect corner{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(_renderer.get(), &corner, kPixelFormat, &pixel, sizeof pixel);
}

void SdlRenderer::draw(const Picture& picture) {
    ++_picturesDrawn;
    std::erase_if(_uploads, [](const auto& entry) { return entry.second.source.expired(); });
    if (picture.size == outputSize()) {
        _canvas.reset();
    } else {
        fitTexture(_canvas, picture.size, SDL_TEXTUREACCESS_TARGET);
    }
    SDL_SetRenderTarget(_renderer.get(), _canvas.get());

    clear(picture.background);
    if (!picture.quads.empty()) {
        drawBackdrop(picture.quads.front(), picture.quads.subspan(1));
        for (const Quad& quad : picture.quads.subspan(1)) drawQuad(quad);
    }
    SDL_RenderSetClipRect(_renderer.get(), nullptr);
    drawOverlay(picture);
    dropSpareUploads();
}

// Deep water or solid ground can hide much of the backdrop, which is then drawn only around it.
void SdlRenderer::drawBackdrop(const Quad& backdrop, std::span<const Quad> above) {
    const PixelRect all = PixelRect::around(backdrop.placement.clip);
    PixelRect hidden;
    for (const Quad& quad : above) {
        const PixelRect area = areaHiddenBy(quad).intersected(all);
        if (area.width * area.height > hidden.width * hidden.height) hidden = area;
    }
    if (hidden.width * hidden.height < kSmallestFlatArea) return drawQuad(backdrop);

    for (const PixelRect& side :
         {PixelRect{all.x, all.y, all.width, hidden.y - all.y},
          PixelRect{all.x, hidden.bottom(), all.width, all.bottom() - hidden.bottom()},
          PixelRect{all.x, hidden.y, hidden.x - all.x, hidden.height},
          PixelRect{hidden.right(), hidden.y, all.right() - hidden.right(), hidden.height}}) {
        Quad part = backdrop;
        part.placement.clip = side.toRect();
        drawQuad(part);
    }
}

PixelRect SdlRenderer::areaHiddenBy(const Quad& quad) {
    const Placement& placement = quad.placement;
    if (placement.matrix.b != 0 || placement.matrix.c != 0 || !isSolid(placement)) return {};
    const Upload& upload = uploadOf(quad.picture);
    if (!upload.texture) return {};
    PixelRect opaque = upload.flatColor >= kOpaque ? upload.flat : PixelRect{};
    for (const PixelRect& part : upload.opaqueParts) {
        if (part.width * part.height > opaque.width * opaque.height) opaque = part;
    }
    if (opaque.isEmpty()) return {};
    const Rect area = placement.matrix.apply(opaque.toRect());
    if (!std::isfinite(area.width + area.height)) return {};
    return PixelRect::around(
        Rect{area.x + 1, area.y + 1, area.width - 2, area.height - 2}.intersected(placement.clip));
}

void SdlRenderer::drawQuad(const Quad& quad) {
    const Placement& placement = quad.placement;
    const PixelRect whole = rectOf(*quad.picture);
    const Rect area = placement.matrix.apply(whole.toRect());
    if (!std::isfinite(area.width + area.height) || area.intersected(placement.clip).isEmpty()) return;
    const Upload& upload = uploadOf(quad.picture);
    if (!upload.texture) return;

    setSmoothing(*upload.texture, quad.smoothing);
    const SDL_Rect clip = toSdl(PixelRect::around(placement.clip));
    SDL_RenderSetClipRect(_renderer.get(), &clip);

    const PixelRect& flat = upload.flat;
    const Rect flatArea = placement.matrix.apply(flat.toRect());
    if (flat.isEmpty() || flatArea.width * flatArea.height < kSmallestFlatArea)
        return drawParts(quad, upload, area.width * area.height);

    const bool hidesAll = upload.isOpaque && isSolid(placement);
    SDL_SetTextureBlendMode(upload.texture.get(),
                            hidesAll ? SDL_BLENDMODE_NONE : premultiplied(placement.blendMode));
    // Water and veils are wide and flat, and a processor fills a colour much faster than it samples one.
    // The nine cells share their corners, so they meet without a seam.
    const bool isFlatOpaque = upload.flatColor >= kOpaque && isSolid(placement);
    SDL_SetRenderDrawBlendMode(_renderer.get(),
                               isFlatOpaque ? SDL_BLENDMODE_NONE : premultiplied(placement.blendMode));
    drawAreas(quad, {&flat, 1}, nullptr, upload.flatColor);
    const std::array xs{0, flat.x, flat.right(), whole.width};
    const std::array ys{0, flat.y, flat.bottom(), whole.height};
    std::array<PixelRect, 8> cells;
    std::size_t count = 0;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const PixelRect cell{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            if (cell != flat) cells.at(count++) = cell;
        }
    }
    drawAreas(quad, {cells.data(), count}, upload.texture.get(), kWhite);
}

// Blending and sampling are most of a frame when the processor does the drawing. Opaque parts need no
// blending, and transparent ones need nothing at all.
void SdlRenderer::drawParts(const Quad& quad, const Upload& upload, double screenArea) {
    SDL_Texture* texture = upload.texture.get();
    const SDL_BlendMode blended = premultiplied(quad.placement.blendMode);
    // Unsmoothed, a pixel may fall right between two of the picture's, and parts could choose differently.
    if (quad.smoothing == Smoothing::none || screenArea < kSmallestPartedArea) {
        const bool hidesAll = upload.isOpaque && isSolid(quad.placement);
        SDL_SetTextureBlendMode(texture, hidesAll ? SDL_BLENDMODE_NONE : blended);
        const PixelRect whole = rectOf(*quad.picture);
        return drawAreas(quad, {&whole, 1}, texture, kWhite);
    }
    SDL_SetTextureBlendMode(texture, isSolid(quad.placement) ? SDL_BLENDMODE_NONE : blended);
    drawMesh(quad, upload.opaqueMesh, texture, kWhite);
    SDL_SetTextureBlendMode(texture, blended);
    drawMesh(quad, upload.translucentMesh, texture, kWhite);
}

// The colour is premultiplied. It tints the texture, or without one fills the areas. Areas that share a
// corner share its vertex exactly, so they meet without a seam.
void SdlRenderer::drawAreas(const Quad& quad, std::span<const PixelRect> areas, SDL_Texture* texture,
                            std::uint32_t color) {
    _areas.corners.clear();
    _areas.triangles.clear();
    for (const PixelRect& area : areas) {
        const int first = static_cast<int>(_areas.corners.size());
        const std::array ends = endsOf(area);
        _areas.corners.insert(_areas.corners.end(), ends.begin(), ends.end());
        for (const int index : {0, 1, 2, 0, 2, 3}) _areas.triangles.push_back(first + index);
    }
    drawMesh(quad, _areas, texture, color);
}

void SdlRenderer::drawMesh(const Quad& quad, const Mesh& mesh, SDL_Texture* texture, std::uint32_t color) {
    if (mesh.triangles.empty()) return;
    const auto channel = [&](int shift) {
        return static_cast<Uint8>(std::lround(quad.placement.alpha * (color >> shift & 0xFF)));
    };
    const SDL_Color faded{channel(16), channel(8), channel(0), channel(24)};
    const Size size = quad.picture->size();
    _vertices.clear();
    for (const Point& corner : mesh.corners) {
        const Point point = quad.placement.matrix.apply(corner);
        _vertices.push_back(
            {{static_cast<float>(point.x), static_cast<float>(point.y)},
             faded,
             {static_cast<float>(corner.x / size.width), static_cast<float>(corner.y / size.height)}});
    }
    SDL_RenderGeometry(_renderer.get(), texture, _vertices.data(), static_cast<int>(_vertices.size()),
                       mesh.triangles.data(), static_cast<int>(mesh.triangles.size()));
}

void SdlRenderer::drawOverlay(const Picture& picture) {
    const Pixels& pixels = picture.overlay;
    if (pixels.rect().isEmpty()) {
        _overlay.reset();
        return;
    }
    const PixelRect& area = picture.overlayArea;
    const auto inPixels = [&](const PixelRect& rect) {
        const PixelRect moved{rect.x - area.x, rect.y - area.y, rect.width, rect.height};
        return moved.intersected(pixels.rect());
    };
    const bool isNew = fitTexture(_overlay, {pixels.width(), pixels.height()}, SDL_TEXTUREACCESS_STATIC);
    copyToTexture(pixels, isNew ? pixels.rect() : inPixels(picture.changed), _overlay.get());
    if (picture.inked.isEmpty()) return;

    const SDL_Rect from = toSdl(inPixels(picture.inked));
    const SDL_Rect to{area.x + from.x, area.y + from.y, from.w, from.h};
    SDL_SetTextureBlendMode(_overlay.get(), premultiplied(BlendMode::normal));
    SDL_RenderCopy(_renderer.get(), _overlay.get(), &from, &to);
}

void SdlRenderer::clear(std::uint32_t color) {
    SDL_SetRenderDrawColor(_renderer.get(), static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8),
                           static_cast<Uint8>(color), SDL_ALPHA_OPAQUE);
    SDL_RenderClear(_renderer.get());
}

void SdlRenderer::setSmoothing(SDL_Texture& texture, Smoothing smoothing) {
    const SDL_ScaleMode wanted = smoothing == Smoothing::none ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SDL_ScaleMode current = wanted;
    SDL_GetTextureScaleMode(&texture, &current);
    if (current == wanted) return;
    // The mode belongs to the texture, and would also change what is still queued.
    SDL_RenderFlush(_renderer.get());
    SDL_SetTextureScaleMode(&texture, wanted);
}

// The pixels are unpacked only for as long as they take to reach the device.
const SdlRenderer::Upload& SdlRenderer::uploadOf(const std::shared_ptr<const PixelSource>& picture) {
    const auto [entry, isNew] = _uploads.try_emplace(picture.get());
    Upload& upload = entry->second;
    upload.drawn = _picturesDrawn;
    if (!isNew) return upload;

    upload.source = picture;
    const std::shared_ptr<const Pixels> pixels = picture->pixels();
    if (!pixels) return upload;
    upload.bytes = pixels->data().size_bytes();
    upload.isOpaque = std::ranges::all_of(pixels->data(), [](auto pixel) { return pixel >= kOpaque; });
    upload.flat = flatMiddleOf(*pixels);
    if (!upload.flat.isEmpty())
        upload.flatColor = pixels->data()[upload.flat.y * pixels->width() + upload.flat.x];
    const Parts parts = partsOf(*pixels);
    const std::vector<Point> corners = cornersOf(parts);
    addFans(upload.opaqueMesh, parts.opaque, corners);
    addFans(upload.translucentMesh, parts.translucent, corners);
    upload.opaqueParts = parts.opaque;
    fitTexture(upload.texture, {pixels->width(), pixels->height()}, SDL_TEXTUREACCESS_STATIC);
    copyToTexture(*pixels, pixels->rect(), upload.texture.get());
    return upload;
}

// Of those that the last picture did not show, the ones shown most lately stay.
void SdlRenderer::dropSpareUploads() {
    std::size_t spareBytes = 0;
    for (const auto& [key, upload] : _uploads) {
        if (upload.drawn != _picturesDrawn) spareBytes += upload.bytes;
    }
    if (spareBytes <= kSpareUploadBytes) return;

    _spareUploads.clear();
    for (const auto& [key, upload] : _uploads) {
        if (upload.drawn != _picturesDrawn) _spareUploads.emplace_back(upload.drawn, key);
    }
    std::ranges::sort(_spareUploads, std::greater<>());
    spareBytes = 0;
    for (const auto& [drawn, key] : _spareUploads) {
        const auto entry = _uploads.find(key);
        spareBytes += entry->second.bytes;
        if (spareBytes > kSpareUploadBytes) _uploads.erase(entry);
    }
}

// Returns whether the texture had to be made anew. It is null when the device refuses the size.
bool SdlRenderer::fitTexture(SdlHandle<SDL_Texture>& texture, Size size, SDL_TextureAccess access) {
    Size current;
    if (texture) SDL_QueryTexture(texture.get(), nullptr, nullptr, &current.width, &current.height);
    if (current == size) return false;
    texture.reset(SDL_CreateTexture(_renderer.get(), kPixelFormat, access, size.width, size.height));
    return true;
}

}  // namespace platform
