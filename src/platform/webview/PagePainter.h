/*
 * Serves as the drawing surface that the HTML engine calls back into. While a document is laid out
 * the engine asks it for fonts and text widths, and `paint` then has the same document drawn
 * through the text, marker, background and border calls. Fonts pass between the two as integer
 * handles, and the drawing calls share one cairo context. A derived class supplies the decoded
 * pictures.
 */
#pragma once

#include <list>
#include <string>

#include <cairo.h>
#include <litehtml/litehtml.h>

#include "platform/classic/Font.h"
#include "platform/classic/Pixels.h"

namespace platform {

// The face is held by reference, so it must outlive the record, and a record can't be assigned to
// once made.
struct PageFont {
    const classic::Font& face;
    double size;
    bool isItalic;
    unsigned decoration;
};

/// Measures and paints for the HTML engine. Every face is set in the embedded sans-serif font.
class PagePainter : public litehtml::document_container {
public:
    void paint(litehtml::document& document, classic::Pixels& target, Point scale, int scrollY);

    litehtml::uint_ptr create_font(const char* face, int size, int weight, litehtml::font_style style,
                                   unsigned decoration, litehtml::font_metrics* metrics) override;
    void delete_font(litehtml::uint_ptr font) override;
    int text_width(const char* text, litehtml::uint_ptr font) override;
    void transform_text(std::string& text, litehtml::text_transform transform) override;
    int pt_to_px(int points) const override;
    int get_default_font_size() const override { return 16; }
    const char* get_default_font_name() const override { return "Arial"; }

    void draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font, litehtml::web_color color,
                   const litehtml::position& box) override;
    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override;
    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& background) override;
    void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& box,
                      bool isRoot) override;
    void set_clip(const litehtml::position& box, const litehtml::border_radiuses& radii, bool clipsX,
                  bool clipsY) override;
    void del_clip() override;

protected:
    // CSS counts 72 points to the inch, so 12 points make 12 * 96 / 72 = 16 pixels.
    static constexpr int kPixelsPerInch = 96;

    // Protected, so that a painter can't be deleted through this class.
    virtual ~PagePainter() = default;
    virtual const classic::Pixels& picture(const char* link, const char* sheetAddress) = 0;

private:
    void paintPicture(const litehtml::background_paint& background);

    // A list leaves its elements in place while others come and go, so a pointer to one font
    // survives the creation of the next.
    std::list<PageFont> _fonts;
    /// Set during `paint` only.
    cairo_t* _cairo = nullptr;
};

}  // namespace platform
