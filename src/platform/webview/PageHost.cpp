/*
 * Supplies the litehtml engine with addresses, style sheets, picture sizes, the view's measures
 * and the elements of a page. A layout starts with beginLayout, which refills the budget and
 * resets the base address. The elements made here hold a reference to that budget and draw on it
 * as they are laid out and matched. Running out of layout or selector steps throws, while imports
 * beyond their number are just left out.
 */
#include "platform/webview/PageHost.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <litehtml/el_body.h>
#include <litehtml/el_div.h>
#include <litehtml/el_font.h>
#include <litehtml/el_para.h>
#include <litehtml/el_table.h>
#include <litehtml/el_td.h>
#include <litehtml/el_tr.h>

#include "platform/runtime/Text.h"
#include "platform/webview/PageScreening.h"

namespace platform {
namespace {

using Budget = PageHost::Budget;

constexpr int kMaxCellSpan = 32;

// Counts before the work is done: with 1 step left the call passes, and the next one throws.
void spend(int& stepsLeft) {
    if (--stepsLeft < 0) throw std::runtime_error("The page is too intricate.");
}

/// An element that counts its layouts and its matchings. Each level of nested tables or floats doubles the
/// number of the one, and each step of a selector can multiply that of the other.
template <class Element>
class Budgeted final : public Element {
public:
    Budgeted(const litehtml::document::ptr& document, Budget& budget) : Element(document), _budget(budget) {}

    int render(int x, int y, int maxWidth, bool isSecondPass) override {
        spend(_budget.layoutSteps);
        return Element::render(x, y, maxWidth, isSecondPass);
    }

    using Element::select;
    int select(const litehtml::css_selector& selector, bool appliesPseudo) override {
        spend(_budget.selectorMatches);
        return Element::select(selector, appliesPseudo);
    }

    // The engine crashes on a root that is styled as a piece of a table.
    litehtml::style_display get_display() const override {
        return this->have_parent() ? Element::get_display() : litehtml::display_block;
    }

    void set_attr(const char* name, const char* value) override {
        const bool isSpan = toLower(name) == "colspan" || toLower(name) == "rowspan";
        const double span = isSpan ? textToNumber(value) : 1;
        // Spans such as 0, -3 or 33 reach the engine as 1, not as the nearest limit. NaN fails
        // both comparisons and becomes 1 too. Other attributes pass unchanged, as their span was
        // set to 1 above.
        Element::set_attr(name, span >= 1 && span <= kMaxCellSpan ? value : "1");
    }

private:
    // Belongs to the PageHost, which must therefore outlive the elements.
    Budget& _budget;
};

template <class Element>
litehtml::element::ptr makeBudgeted(const litehtml::document::ptr& document, Budget& budget) {
    return std::make_shared<Budgeted<Element>>(document, budget);
}

struct ElementKind {
    std::string_view tag;
    /// Null for a tag that holds no other, which is left to the engine.
    litehtml::element::ptr (*make)(const litehtml::document::ptr&, Budget&);
};

constexpr ElementKind kElementKinds[] = {
    {"body", makeBudgeted<litehtml::el_body>},
    {"div", makeBudgeted<litehtml::el_div>},
    {"font", makeBudgeted<litehtml::el_font>},
    {"p", makeBudgeted<litehtml::el_para>},
    {"table", makeBudgeted<litehtml::el_table>},
    {"td", makeBudgeted<litehtml::el_td>},
    {"th", makeBudgeted<litehtml::el_td>},
    {"tr", makeBudgeted<litehtml::el_tr>},
    {"base", nullptr},
    {"br", nullptr},
    {"img", nullptr},
    {"link", nullptr},
    {"script", nullptr},
    {"style", nullptr},
    {"title", nullptr},
};

}  // namespace

void PageHost::beginLayout(Size viewSize) {
    _viewSize = viewSize;
    _budget = {};
    // Drops a base that the page set during an earlier layout.
    _base = _address;
}

// A link in a sheet is relative to that sheet. A null or empty sheet address means that the link
// stands on the page, so the base applies.
std::string PageHost::resolve(const char* link, const char* sheetAddress) const {
    const bool isInSheet = sheetAddress != nullptr && *sheetAddress != '\0';
    return resolveAddress(isInSheet ? sheetAddress : _base, std::string(trim(link)));
}

void PageHost::set_base_url(const char* address) {
    // Goes through the current base, so the new one may itself be relative.
    if (address != nullptr) _base = resolve(address, nullptr);
}

void PageHost::import_css(std::string& text, const std::string& link, std::string& sheetAddress) {
    // The seventeenth import of a layout returns here with the text and the sheet's address
    // untouched.
    if (--_budget.imports < 0) return;
    // Handed back to the engine, so that links and imports inside the sheet resolve against the
    // sheet's own address.
    sheetAddress = resolve(link.c_str(), sheetAddress.c_str());
    text = _resources.styleSheet(sheetAddress);
    screenStyleSheet(text);
}

// The pixels come back from the call itself, so there is no later arrival to redraw for.
void PageHost::load_image(const char* link, const char* sheetAddress, bool /*redrawOnReady*/) {
    picture(link, sheetAddress);
}

void PageHost::get_image_size(const char* link, const char* sheetAddress, litehtml::size& size) {
    const classic::Pixels& pixels = picture(link, sheetAddress);
    size.width = pixels.width();
    size.height = pixels.height();
}

// The origin stays at 0, 0 however far the page is scrolled, since paint applies the scroll as an
// offset.
void PageHost::get_client_rect(litehtml::position& client) const {
    client = {0, 0, _viewSize.width, _viewSize.height};
}

void PageHost::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    // The device counts as being as large as the view, so media queries on either agree.
    media.width = media.device_width = _viewSize.width;
    media.height = media.device_height = _viewSize.height;
    media.color = 8;
    media.resolution = kPixelsPerInch;
}

void PageHost::get_language(std::string& language, std::string& culture) const {
    language = "en";
    culture.clear();
}

litehtml::element::ptr PageHost::create_element(const char* tag, const litehtml::string_map& /*attributes*/,
                                                const litehtml::document::ptr& document) {
    for (const ElementKind& kind : kElementKinds) {
        // Null makes the engine build its own element. A tag that is not in the table falls
        // through to a counted html_tag.
        if (kind.tag == tag) return kind.make != nullptr ? kind.make(document, _budget) : nullptr;
    }
    return makeBudgeted<litehtml::html_tag>(document, _budget);
}

// The link must not be null. An empty one is passed on as it is, since an empty reference would
// resolve to the base address, which is no picture.
const classic::Pixels& PageHost::picture(const char* link, const char* sheetAddress) {
    return _resources.picture(*link != '\0' ? resolve(link, sheetAddress) : "");
}

}  // namespace platform
