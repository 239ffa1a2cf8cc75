/*
 * Turns the text of a page into a laid-out document that can be painted, measured and searched for
 * links. Each layout parses the text again, with the host supplying what the engine asks for, and
 * renders it to the view's width. Painting, height and link lookup use the latest document and
 * come to nothing before the first one.
 */
#include "platform/webview/WebPage.h"

#include <utility>

#include "platform/runtime/Text.h"
#include "platform/webview/PageHost.h"
#include "platform/webview/PageScreening.h"

namespace platform {
namespace {

// The engine brings no styles of its own.
constexpr const char* kDefaultStyles = R"(
    html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, pre, hr, form, center, blockquote, figure,
    header, footer, main, nav, section, article, aside { display: block }
    head, title, meta, link, style, script, template { display: none }
    html { height: 100%; width: 100%; position: relative }
    body { margin: 8px }
    p, ul, ol, dl, pre, blockquote, h3, h4, h5, h6 { margin: 1em 0 }
    h1 { font-size: 2em; margin: 0.67em 0 }
    h2 { font-size: 1.5em; margin: 0.83em 0 }
    h3 { font-size: 1.17em }
    h1, h2, h3, h4, h5, h6, b, strong, th { font-weight: bold }
    i, em { font-style: italic }
    small { font-size: 0.83em }
    u, a[href] { text-decoration: underline }
    a[href] { color: #0645ad }
    center, th { text-align: center }
    pre { white-space: pre }
    hr { margin: 0.5em 0; border-top: 1px solid gray }
    br { display: inline-block }
    img { display: inline-block }
    ul, ol, dd, blockquote { padding-left: 40px }
    ul { list-style-type: disc }
    ol { list-style-type: decimal }
    li { display: list-item }
    table { display: table; border-collapse: separate; border-spacing: 2px }
    thead, tbody, tfoot { display: table-row-group }
    tr { display: table-row }
    td, th { display: table-cell; vertical-align: middle; padding: 1px }
)";

}  // namespace

// Members are destroyed in reverse order, so the document goes first, while the host and the
// context that it was made with still exist.
struct WebPage::Engine {
    PageHost host;
    litehtml::context context;
    litehtml::document::ptr document;
};

WebPage::WebPage(std::string html, std::string address)
    : _html(std::move(html)), _engine(new Engine{PageHost(std::move(address)), {}, {}}) {
    _engine->context.load_master_stylesheet(kDefaultStyles);
}

// Defined here because std::unique_ptr needs the complete Engine to delete it.
WebPage::~WebPage() = default;

bool WebPage::layOut(Size viewSize) {
    PageHost& host = _engine->host;
    // `_arrivalsSeen` starts at -1, which no count of arrivals equals, so the first call gets past
    // this test whatever the size.
    if (_arrivalsSeen == host.resources().arrivalCount() && viewSize == host.viewSize()) return false;
    // The screened text replaces the original, so later layouts parse it without screening it
    // again. If screening throws, there is still no document.
    if (!_engine->document) _html = screenPage(_html);
    // Noted before the parse, so that anything arriving from here on leads to another layout.
    _arrivalsSeen = host.resources().arrivalCount();

    // The engine takes style sheets only while it parses, so each arrival means a new document.
    host.beginLayout(viewSize);
    _engine->document = litehtml::document::createFromUTF8(_html.c_str(), &host, &_engine->context);
    _engine->document->render(viewSize.width);
    return true;
}

bool WebPage::isWaiting() const {
    return _engine->host.resources().isWaiting();
}

int WebPage::height() const {
    return _engine->document ? _engine->document->height() : 0;
}

void WebPage::paint(classic::Pixels& target, Point scale, int scrollY) {
    if (_engine->document) _engine->host.paint(*_engine->document, target, scale, scrollY);
}

std::optional<std::string> WebPage::linkAt(Point point, int scrollY) const {
    if (!_engine->document || !_engine->document->root()) return std::nullopt;
    const int x = toInt32(point.x);
    const int y = toInt32(point.y);
    // The engine takes the point twice, in the page and in the window, because elements with a
    // fixed position don't scroll. With scrollY at 100, a point at y 20 is looked up at 120 in the
    // page and at 20 in the window.
    auto element = _engine->document->root()->get_element_by_point(x, toInt32(point.y + scrollY), x, y);
    // The hit may be a picture or bold text inside a link, so the search climbs to the nearest `a`
    // with an href.
    for (; element; element = element->parent()) {
        const char* link = element->get_attr("href");
        if (link != nullptr && std::string_view(element->get_tagName()) == "a") {
            return _engine->host.resolve(link, nullptr);
        }
    }
    return std::nullopt;
}

}  // namespace platform
