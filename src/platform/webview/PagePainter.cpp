/*
 * Draws a laid-out litehtml document into a pixel buffer through cairo, and measures text for the
 * layout. Fonts are kept in a list, and the engine holds their addresses as handles, which the
 * text methods turn back into fonts. The drawing callbacks share the cairo context that paint
 * sets, so they work only while it runs; creating fonts and measuring need no context. Measuring
 * and drawing shape the text with the same face, so that words fit the boxes laid out for them.
 */
#include "platform/webview/PagePainter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "platform/classic/Cairo.h"
#include "platform/classic/Font.h"
#include "platform/runtime/Text.h"

namespace platform {
namespace {

constexpr int kMaxFontSize = 400;
// The sideways shift for each unit of height: a point 10 pixels above the baseline moves 2 to the
// right.
constexpr double kItalicSlant = 0.2;

// A handle is the address of an entry in the font list, and holds until delete_font removes that
// entry.
const PageFont& fontOf(litehtml::uint_ptr handle) {
    return *reinterpret_cast<const PageFont*>(handle);
}

// Rounded to a whole pixel, and used for both the metrics and the drawing, so that the baseline is
// the same in each. An ascent of 0.9 em at size 16 is 14.4, and so 14.
int ascentOf(const PageFont& font) {
    return toInt32(font.face.ascent() * font.size + 0.5);
}

void setColor(cairo_t* cairo, const litehtml::web_color& color) {
    cairo_set_source_rgba(cairo, color.red / 255.0, color.green / 255.0, color.blue / 255.0,
                          color.alpha / 255.0);
}

Rect rectOf(const litehtml::position& box) {
    // The factors make doubles of the whole numbers, a conversion that braces would refuse as
    // narrowing.
    return Rect{1.0 * box.x, 1.0 * box.y, 1.0 * box.width, 1.0 * box.height};
}

// Adds a closed outline, clockwise on the screen from the bottom right corner; cairo_arc itself
// draws the straight line from one corner to the next. Only the horizontal radii are used, so
// corners are parts of circles.
void addRoundedBox(cairo_t* cairo, const Rect& box, const litehtml::border_radiuses& radii,
                   double inset = 0) {
    constexpr double kQuarter = std::numbers::pi / 2;
    const double limit = std::min(box.width, box.height) / 2;
    const auto corner = [&](int wanted, double x, double y, Point inwards, int quarter) {
        // A radius of 10 with an inset of 4 gives 6, but in a box 8 high it is cut to 4. An inset
        // beyond the radius, or a box of negative size, gives 0 and thus a square corner.
        const double radius = std::max(0.0, std::min(wanted - inset, limit));
        cairo_arc(cairo, x + inwards.x * radius, y + inwards.y * radius, radius, quarter * kQuarter,
                  (quarter + 1) * kQuarter);
    };
    // Without this, cairo would join the first arc to the end of a shape already in the path.
    cairo_new_sub_path(cairo);
    corner(radii.bottom_right_x, box.right(), box.bottom(), {-1, -1}, 0);
    corner(radii.bottom_left_x, box.x, box.bottom(), {1, -1}, 1);
    corner(radii.top_left_x, box.x, box.y, {1, 1}, 2);
    corner(radii.top_right_x, box.right(), box.y, {-1, 1}, 3);
    cairo_close_path(cairo);
}

}  // namespace

void PagePainter::paint(litehtml::document& document, classic::Pixels& target, Point scale, int scrollY) {
    // The context takes its own reference to the surface, so the temporary may go at the end of
    // the line.
    const classic::cairo::Context context(cairo_create(classic::cairo::surfaceOver(target).get()));
    _cairo = context.get();
    cairo_scale(_cairo, scale.x, scale.y);
    litehtml::position view;
    get_client_rect(view);
    document.draw(0, 0, -scrollY, &view);
    _cairo = nullptr;
}

// The face asked for is ignored: all text is set in Arial, bold from a weight of 600, so 500 stays
// regular.
litehtml::uint_ptr PagePainter::create_font(const char* /*face*/, int size, int weight,
                                            litehtml::font_style style, unsigned decoration,
                                            litehtml::font_metrics* metrics) {
    const classic::TextFormat format{.font = "Arial", .bold = weight >= 600};
    const classic::Font& face = classic::Font::of(format);
    // A list does not move its entries when others are added or removed, which the handles depend
    // on.
    const PageFont& font = _fonts.emplace_back(PageFont{face, 1.0 * std::clamp(size, 1, kMaxFontSize),
                                                        style == litehtml::fontStyleItalic, decoration});
    metrics->ascent = ascentOf(font);
    metrics->descent = toInt32(face.descent() * font.size + 0.5);
    metrics->height = metrics->ascent + metrics->descent;
    metrics->x_height = toInt32(font.size / 2);
    // Lines under or through the text have to run on across the spaces between words.
    metrics->draw_spaces = decoration != 0;
    return reinterpret_cast<litehtml::uint_ptr>(&font);
}

void PagePainter::delete_font(litehtml::uint_ptr font) {
    // Compared by address, as two entries may hold equal values.
    _fonts.remove_if([&](const PageFont& other) { return &other == &fontOf(font); });
}

int PagePainter::text_width(const char* text, litehtml::uint_ptr font) {
    double ems = 0;
    for (const auto& glyph : fontOf(font).face.shape(text)) ems += glyph.advance;
    // Advances are in ems, and only the sum is rounded: 2.53 ems at size 10 are 25.3 pixels, and
    // so 25.
    return toInt32(ems * fontOf(font).size + 0.5);
}

void PagePainter::transform_text(std::string& text, litehtml::text_transform transform) {
    if (transform == litehtml::text_transform_lowercase) text = toLower(text);
    // The unsigned parameter keeps bytes above 127 from reaching std::toupper as negative numbers,
    // which it does not allow.
    const auto raise = [](unsigned char c) { return static_cast<char>(std::toupper(c)); };
    if (transform == litehtml::text_transform_uppercase)
        std::transform(text.begin(), text.end(), text.begin(), raise);
    if (transform == litehtml::text_transform_capitalize && !text.empty()) text[0] = raise(text[0]);
}

// There are 72 points to an inch, so 36 points give half of kPixelsPerInch, rounded.
int PagePainter::pt_to_px(int points) const {
    return toInt32(points / 72.0 * kPixelsPerInch + 0.5);
}

void PagePainter::draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr handle,
                            litehtml::web_color color, const litehtml::position& box) {
    const PageFont& font = fontOf(handle);
    const double baseline = 1.0 * box.y + ascentOf(font);
    // Takes outlines from ems to pixels, leans them if italic, and puts their origin at the box's
    // left edge on the baseline.
    const Matrix toPage{font.size, 0,           font.isItalic ? -kItalicSlant * font.size : 0,
                        font.size, 1.0 * box.x, baseline};
    classic::Path letters;
    double pen = 0;
    for (const auto& glyph : font.face.shape(text)) {
        // The offset shifts this glyph alone, while the advance moves the pen for those that
        // follow.
        letters.addPath(glyph.outline->path,
                        Matrix::translation(pen + glyph.offset.x, glyph.offset.y).then(toPage));
        pen += glyph.advance;
    }
    setColor(_cairo, color);
    classic::cairo::setPath(_cairo, letters);
    cairo_fill(_cairo);

    // Ems from the baseline to the top of the line, downwards. At size 20 the underline starts 2
    // pixels below and the strike 6 above, each 2 thick, as 20 / 16 is rounded up.
    for (const auto& [decoration, ems] : {std::pair{litehtml::font_decoration_underline, 0.1},
                                          std::pair{litehtml::font_decoration_linethrough, -0.3}}) {
        if ((font.decoration & decoration) == 0) continue;
        cairo_rectangle(_cairo, box.x, std::round(baseline + ems * font.size), box.width,
                        std::ceil(font.size / 16));
        cairo_fill(_cairo);
    }
}

// Whatever its kind, a marker becomes a filled disc as wide as its box.
void PagePainter::draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) {
    const Rect box = rectOf(marker.pos);
    setColor(_cairo, marker.color);
    cairo_arc(_cairo, box.x + box.width / 2, box.y + box.height / 2, box.width / 2, 0, 2 * std::numbers::pi);
    cairo_fill(_cairo);
}

void PagePainter::draw_background(litehtml::uint_ptr, const litehtml::background_paint& background) {
    cairo_save(_cairo);
    // The root is not clipped to its box, so its background covers the whole view.
    if (!background.is_root) {
        addRoundedBox(_cairo, rectOf(background.clip_box), background.border_radius);
        cairo_clip(_cairo);
    }
    // The colour goes first, to show through the clear parts of a picture.
    setColor(_cairo, background.color);
    cairo_paint(_cairo);
    if (!background.image.empty()) paintPicture(background);
    cairo_restore(_cairo);
}

void PagePainter::paintPicture(const litehtml::background_paint& background) {
    const classic::Pixels& pixels = picture(background.image.c_str(), background.baseurl.c_str());
    const litehtml::size& size = background.image_size;
    // An empty picture would mean a division by zero below, and a size of zero a scale that cairo
    // cannot invert.
    if (pixels.rect().isEmpty() || size.width <= 0 || size.height <= 0) return;

    const auto repeats = [&](litehtml::background_repeat along) {
        return background.repeat == along || background.repeat == litehtml::background_repeat_repeat;
    };
    const bool repeatsX = repeats(litehtml::background_repeat_repeat_x);
    const bool repeatsY = repeats(litehtml::background_repeat_repeat_y);
    const litehtml::position& clip = background.clip_box;
    // Along an axis that repeats, the area spans the clip box; along the other it is one tile. A
    // 20 by 10 picture repeated only across a box 100 wide fills 100 by 10.
    cairo_rectangle(_cairo, repeatsX ? clip.x : background.position_x,
                    repeatsY ? clip.y : background.position_y, repeatsX ? clip.width : size.width,
                    repeatsY ? clip.height : size.height);

    // The path is already fixed in device space, so moving and scaling from here on affect only
    // the picture.
    cairo_translate(_cairo, background.position_x, background.position_y);
    cairo_scale(_cairo, 1.0 * size.width / pixels.width(), 1.0 * size.height / pixels.height());
    cairo_set_source_surface(_cairo, classic::cairo::surfaceOver(pixels).get(), 0, 0);
    // Repeating tiles both ways, and the path above confines it to the wanted axis. Padding keeps
    // the edges of a scaled picture from fading into transparency.
    cairo_pattern_set_extend(cairo_get_source(_cairo),
                             repeatsX || repeatsY ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
    cairo_fill(_cairo);
}

void PagePainter::draw_borders(litehtml::uint_ptr, const litehtml::borders& borders,
                               const litehtml::position& box, bool /*isRoot*/) {
    const Rect outer = rectOf(box);
    const Rect inner{outer.x + borders.left.width, outer.y + borders.top.width,
                     outer.width - borders.left.width - borders.right.width,
                     outer.height - borders.top.width - borders.bottom.width};
    const Point centre{inner.x + inner.width / 2, inner.y + inner.height / 2};
    const auto corners = [](const Rect& r) {
        return std::array<Point, 4>{
            {{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}}};
    };
    // In step with the corners: a side runs from the corner of its own index to the next, so the
    // left, 3, ends at corner 0.
    const std::array sides{&borders.top, &borders.right, &borders.bottom, &borders.left};

    // Each side paints its wedge of the ring between the two boxes. Every style is drawn solid.
    for (std::size_t side = 0; side < sides.size(); ++side) {
        if (sides[side]->width <= 0 || sides[side]->style <= litehtml::border_style_hidden) continue;
        const std::size_t next = (side + 1) % sides.size();
        cairo_save(_cairo);
        // With rounded corners the ring reaches further in than the inner box's corners, so the
        // wedge goes on to the centre to take that in.
        for (const Point& point : {corners(outer)[side], corners(outer)[next], corners(inner)[next], centre,
                                   corners(inner)[side]}) {
            cairo_line_to(_cairo, point.x, point.y);
        }
        // Clipping also clears the path, leaving it free for the two boxes.
        cairo_clip(_cairo);
        addRoundedBox(_cairo, outer, borders.radius);
        addRoundedBox(_cairo, inner, borders.radius, sides[side]->width);
        // Both boxes run the same way round, so the default winding rule would fill the middle as
        // well.
        cairo_set_fill_rule(_cairo, CAIRO_FILL_RULE_EVEN_ODD);
        setColor(_cairo, sides[side]->color);
        cairo_fill(_cairo);
        cairo_restore(_cairo);
    }
}

// Clips both ways, whatever the flags say. The state saved here is restored by del_clip, so the
// two must come in pairs; a nested clip narrows the one around it.
void PagePainter::set_clip(const litehtml::position& box, const litehtml::border_radiuses& radii,
                           bool /*clipsX*/, bool /*clipsY*/) {
    cairo_save(_cairo);
    addRoundedBox(_cairo, rectOf(box), radii);
    cairo_clip(_cairo);
}

void PagePainter::del_clip() {
    cairo_restore(_cairo);
}

}  // namespace platform
