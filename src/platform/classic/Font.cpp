/*
 * Turns text into placed glyph outlines with HarfBuzz. `of` hands out one of four shared fonts;
 * `shape` runs HarfBuzz over a line and takes each glyph's outline from `outline`, which draws it
 * once and then keeps it. HarfBuzz counts in font units with y pointing up, so lengths are
 * multiplied by `_emsPerUnit` and heights change sign on the way out. The glyphs point into the
 * font's own cache and must not outlive it.
 */
#include "platform/classic/Font.h"

#include <hb.h>

#include "platform/runtime/EmbeddedFile.h"

namespace platform::classic {

EmbeddedFiles fontFiles();

namespace {

// The pixel font is sharp at size 8, where its lines are 14 high, as the debug windows are laid out.
constexpr double kPixelFontSize = 8;
// Drawn at size 8, an em of 16 means outlines at 16 / 8 = 2 times their usual scale.
constexpr double kPixelFontEm = 16;
constexpr double kPixelFontAscent = 10;
constexpr double kPixelFontDescent = 4;

template <class Object>
using Owned = std::unique_ptr<Object, void (*)(Object*)>;

Path& pathOf(void* data) {
    return *static_cast<Path*>(data);
}

// HarfBuzz draws an outline through these, with the path as its data.
void moveTo(hb_draw_funcs_t*, void* path, hb_draw_state_t*, float x, float y, void*) {
    pathOf(path).moveTo({x, y});
}

void lineTo(hb_draw_funcs_t*, void* path, hb_draw_state_t*, float x, float y, void*) {
    pathOf(path).lineTo({x, y});
}

void cubicTo(hb_draw_funcs_t*, void* path, hb_draw_state_t*, float x1, float y1, float x2, float y2, float x,
             float y, void*) {
    pathOf(path).cubicTo({x1, y1}, {x2, y2}, {x, y});
}

void closePath(hb_draw_funcs_t*, void* path, hb_draw_state_t*, void*) {
    pathOf(path).close();
}

// Quadratic curves, which TrueType outlines are made of, get no callback: HarfBuzz then passes
// them to `cubicTo` as cubics.
Owned<hb_draw_funcs_t> pathWriter() {
    Owned<hb_draw_funcs_t> writer(hb_draw_funcs_create(), hb_draw_funcs_destroy);
    hb_draw_funcs_set_move_to_func(writer.get(), moveTo, nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(writer.get(), lineTo, nullptr, nullptr);
    hb_draw_funcs_set_cubic_to_func(writer.get(), cubicTo, nullptr, nullptr);
    hb_draw_funcs_set_close_path_func(writer.get(), closePath, nullptr, nullptr);
    return writer;
}

}  // namespace

// The first call loads all four fonts, whichever it asks for. The name is tested before the
// weight, so `bold` matters only for names other than these two.
const Font& Font::of(const TextFormat& format) {
    static const Font display("AveriaSansGWF-Bold.ttf");
    static const Font regular("LiberationSans-Regular.ttf");
    static const Font bold("LiberationSans-Bold.ttf");
    static const Font system = pixelFont();
    if (format.font == "HoboStd") return display;
    if (format.font == "system") return system;
    return format.bold ? bold : regular;
}

Font::Font(std::string_view file) {
    const std::string_view bytes = embeddedBytes(fontFiles(), file);
    // The blob refers to the embedded bytes without copying them, so they must stay in place as
    // long as the font. The face holds a reference to the blob and the font one to the face, so
    // both locals may let go at the end.
    const Owned<hb_blob_t> blob(hb_blob_create(bytes.data(), static_cast<unsigned>(bytes.size()),
                                               HB_MEMORY_MODE_READONLY, nullptr, nullptr),
                                hb_blob_destroy);
    const Owned<hb_face_t> face(hb_face_create(blob.get(), 0), hb_face_destroy);
    _font.reset(hb_font_create(face.get()), hb_font_destroy);
    _emsPerUnit = 1.0 / hb_face_get_upem(face.get());

    hb_font_extents_t extents{};
    hb_font_get_h_extents(_font.get(), &extents);
    _ascent = extents.ascender * _emsPerUnit;
    // HarfBuzz gives the descender as a negative height below the baseline; here the descent is a
    // positive length.
    _descent = -extents.descender * _emsPerUnit;
}

Font Font::pixelFont() {
    Font font("ProggyTiny.ttf");
    // This has to happen before the first glyph is shaped, because cached outlines already have
    // the scale in them.
    font._emsPerUnit *= kPixelFontEm / kPixelFontSize;
    font._ascent = kPixelFontAscent / kPixelFontSize;
    font._descent = kPixelFontDescent / kPixelFontSize;
    font._isPixelFont = true;
    return font;
}

std::vector<Font::Glyph> Font::shape(std::string_view text) const {
    const Owned<hb_buffer_t> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("en", -1));
    // Fills in only what is still unset, here the script; the direction and language set above
    // stay.
    hb_buffer_guess_segment_properties(buffer.get());
    // Without ligatures the caret can stand between any two letters.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                   HB_FEATURE_GLOBAL_END};
    hb_shape(_font.get(), buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<Glyph> glyphs;
    glyphs.reserve(count);
    for (unsigned index = 0; index < count; ++index) {
        const hb_glyph_position_t& place = places[index];
        // After shaping, `codepoint` holds a glyph index and `cluster` a byte offset into the
        // UTF-8 text. The outline's address stays valid while the cache grows, since an
        // unordered_map doesn't move its elements.
        glyphs.push_back({&outline(infos[index].codepoint),
                          infos[index].cluster,
                          place.x_advance * _emsPerUnit,
                          {place.x_offset * _emsPerUnit, -place.y_offset * _emsPerUnit}});
    }
    return glyphs;
}

const Font::Outline& Font::outline(std::uint32_t glyph) const {
    // A glyph without ink, such as a space, is kept too, with an empty path.
    const auto [entry, isNew] = _outlines.try_emplace(glyph);
    if (isNew) {
        Path inFontUnits;
#if HB_VERSION_ATLEAST(7, 0, 0)
        hb_font_draw_glyph(_font.get(), glyph, pathWriter().get(), &inFontUnits);
#else
        // The older name of the same call, which HarfBuzz 7 renamed.
        hb_font_get_glyph_shape(_font.get(), glyph, pathWriter().get(), &inFontUnits);
#endif
        auto& [path, bounds] = entry->second;
        path.addPath(inFontUnits, Matrix::scaling(_emsPerUnit, -_emsPerUnit));
        bounds = path.bounds();
    }
    return entry->second;
}

}  // namespace platform::classic
