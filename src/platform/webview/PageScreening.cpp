#include "platform/webview/PageScreening.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <span>
#include <stdexcept>

#include <gumbo.h>

#include "platform/runtime/Text.h"

namespace platform {
namespace {

constexpr std::ptrdiff_t kMaxTags = 4000;
constexpr int kMaxDepth = 64;
constexpr int kMaxBlockDepth = 8;
constexpr std::size_t kMaxSelectorBytes = 512;

// The engine draws neither, and the parser aborts on some of what they may hold.
void blankForeignContent(std::string& html) {
    const std::string lower = toLower(html);
    for (const std::string name : {"svg", "math"}) {
        for (std::size_t at = lower.find("<" + name); at != lower.npos;) {
            const std::size_t closing = lower.find("</" + name, at);
            const std::size_t end = closing != lower.npos ? closing : at + 1 + name.size();
            std::fill_n(&html[at], end - at, ' ');
            at = lower.find("<" + name, end);
        }
    }
}

// The engine recurses once for each level of the document, and both parsers slow down with its depth.
void screenElement(const GumboNode& node, int levelsLeft) {
    if (node.type != GUMBO_NODE_ELEMENT && node.type != GUMBO_NODE_TEMPLATE) return;
    if (levelsLeft == 0) throw std::runtime_error("The page nests too deeply.");
    const GumboElement& element = node.v.element;
    for (const void* item : std::span(element.children.data, element.children.length)) {
        const auto& child = *static_cast<const GumboNode*>(item);
        if (element.tag == GUMBO_TAG_STYLE && child.type == GUMBO_NODE_TEXT)
            screenStyleSheet(child.v.text.text);
        screenElement(child, levelsLeft - 1);
    }
}

std::string withoutComments(std::string_view css) {
    std::string text;
    for (std::size_t at = css.find("/*"); at != css.npos; at = css.find("/*")) {
        text += css.substr(0, at);
        css.remove_prefix(std::min(css.find("*/", at + 2), css.size() - 2) + 2);
    }
    return text.append(css);
}

/// The length of the longest selector in a list of them.
std::size_t longestSelector(std::string_view list) {
    std::size_t longest = 0;
    std::size_t length = 0;
    int brackets = 0;
    for (const char c : list) {
        brackets += (c == '(') - (c == ')');
        length = c == ',' && brackets == 0 ? 0 : length + 1;
        longest = std::max(longest, length);
    }
    return longest;
}

}  // namespace

std::string screenPage(std::string html) {
    if (std::count(html.begin(), html.end(), '<') > kMaxTags)
        throw std::runtime_error("The page is too large.");
    blankForeignContent(html);

    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    const auto destroy = [&](GumboOutput* output) { gumbo_destroy_output(&options, output); };
    const std::unique_ptr<GumboOutput, decltype(destroy)> output(
        gumbo_parse_with_options(&options, html.c_str(), std::strlen(html.c_str())), destroy);
    screenElement(*output->root, kMaxDepth);
    return html;
}

// The engine reads nested blocks and the steps of a selector by recursion, copying the rest at each level.
void screenStyleSheet(std::string_view css) {
    const std::string text = withoutComments(css);
    std::ptrdiff_t depth = 0;
    std::string_view rest = text;
    for (std::size_t open = rest.find('{'); open != rest.npos; open = rest.find('{')) {
        const std::string_view before = rest.substr(0, open);
        depth = std::max<std::ptrdiff_t>(0, depth - std::count(before.begin(), before.end(), '}')) + 1;
        // Up to a closing brace, these are the declarations of the rule before.
        const bool followsRule = rest.data() != text.data();
        const std::string_view selectors = before.substr(followsRule ? before.find('}') + 1 : 0);
        if (depth > kMaxBlockDepth || longestSelector(selectors) > kMaxSelectorBytes)
            throw std::runtime_error("The page's styles are too intricate.");
        rest.remove_prefix(open + 1);
    }
}

}  // namespace platform
