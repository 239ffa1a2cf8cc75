#include "platform/webview/PageHost.h"

#include <stdexcept>

#include <litehtml/el_body.h>
#include <litehtml/el_div.h>
#include <litehtml/el_font.h>
#include <litehtml/el_para.h>
#include <litehtml/el_table.h>
#include <litehtml/el_td.h>
#include <litehtml/el_tr.h>

#include "platform/runtime/Text.h"

namespace platform {
namespace {

constexpr int kLayoutSteps = 50000;
/// A style sheet may import itself.
constexpr int kMaxImports = 16;
constexpr int kMaxCellSpan = 32;

/// An element that counts its layouts: each level of nested tables or floats doubles their number.
template <class Element>
class Budgeted final : public Element {
public:
    Budgeted(const litehtml::document::ptr& document, int& stepsLeft)
        : Element(document), _stepsLeft(stepsLeft) {}

    int render(int x, int y, int maxWidth, bool isSecondPass) override {
        if (--_stepsLeft < 0) throw std::runtime_error("The page is too intricate.");
        return Element::render(x, y, maxWidth, isSecondPass);
    }

    void set_attr(const char* name, const char* value) override {
        const bool isSpan = toLower(name) == "colspan" || toLower(name) == "rowspan";
        const double span = isSpan ? textToNumber(value) : 1;
        Element::set_attr(name, span >= 1 && span <= kMaxCellSpan ? value : "1");
    }

private:
    int& _stepsLeft;
};

template <class Element>
litehtml::element::ptr makeBudgeted(const litehtml::document::ptr& document, int& stepsLeft) {
    return std::make_shared<Budgeted<Element>>(document, stepsLeft);
}

struct ElementKind {
    std::string_view tag;
    /// Null for a tag that holds no other, which is left to the engine.
    litehtml::element::ptr (*make)(const litehtml::document::ptr&, int&);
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
    _stepsLeft = kLayoutSteps;
    _importsLeft = kMaxImports;
    _base = _address;
}

std::string PageHost::resolve(const char* link, const char* sheetAddress) const {
    const bool isInSheet = sheetAddress != nullptr && *sheetAddress != '\0';
    return resolveAddress(isInSheet ? sheetAddress : _base, std::string(trim(link)));
}

void PageHost::set_base_url(const char* address) {
    if (address != nullptr) _base = resolve(address, nullptr);
}

void PageHost::import_css(std::string& text, const std::string& link, std::string& sheetAddress) {
    if (--_importsLeft < 0) return;
    sheetAddress = resolve(link.c_str(), sheetAddress.c_str());
    text = _resources.styleSheet(sheetAddress);
}

void PageHost::load_image(const char* link, const char* sheetAddress, bool /*redrawOnReady*/) {
    picture(link, sheetAddress);
}

void PageHost::get_image_size(const char* link, const char* sheetAddress, litehtml::size& size) {
    const classic::Pixels& pixels = picture(link, sheetAddress);
    size.width = pixels.width();
    size.height = pixels.height();
}

void PageHost::get_client_rect(litehtml::position& client) const {
    client = {0, 0, _viewSize.width, _viewSize.height};
}

void PageHost::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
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
        if (kind.tag == tag) return kind.make != nullptr ? kind.make(document, _stepsLeft) : nullptr;
    }
    return makeBudgeted<litehtml::html_tag>(document, _stepsLeft);
}

const classic::Pixels& PageHost::picture(const char* link, const char* sheetAddress) {
    return _resources.picture(*link != '\0' ? resolve(link, sheetAddress) : "");
}

}  // namespace platform
