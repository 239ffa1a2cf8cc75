/*
 * Parses an SVG text once, indexes its elements by id and answers lookups by id, reference and
 * property. The constructor checks the XML, the root element and the slices in that order, while
 * the viewBox is checked only when asked for. Property values and links are views into the parsed
 * document and last no longer than it does.
 */
#include "platform/classic/art/SvgFile.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "platform/classic/SymbolLibrary.h"
#include "platform/classic/art/SvgValues.h"
#include "platform/runtime/Text.h"

namespace platform::classic {

SvgFile::SvgFile(std::string path, std::string_view text) : _path(std::move(path)), _text(text) {
    // The encoding is fixed so that the parser's offsets are byte offsets into the text, where
    // failAt counts lines.
    const pugi::xml_parse_result result =
        _document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) failAt(result.offset, result.description());
    if (std::string_view(root().name()) != "svg") fail(root(), "the root element is not <svg>");

    // Returning false never ends the search, so it visits every node below the root. Of elements
    // that share an id, emplace keeps the first.
    root().find_node([this](pugi::xml_node node) {
        if (const pugi::xml_attribute id = node.attribute("id")) _elements.emplace(id.value(), node);
        return false;
    });
    // An std::invalid_argument carries no place in the file, so it is reported at the root's line.
    try {
        readSlices();
    } catch (const std::invalid_argument& error) {
        fail(root(), error.what());
    }
}

pugi::xml_node SvgFile::find(std::string_view id) const {
    const auto found = _elements.find(id);
    return found != _elements.end() ? found->second : pugi::xml_node();
}

pugi::xml_node SvgFile::resolve(std::string_view reference) const {
    std::string_view link = reference;
    // From url(#a) this leaves #a, which is looked up as a. A name without the # is refused.
    if (link.starts_with("url(") && link.ends_with(')')) link = link.substr(4, link.size() - 5);
    const pugi::xml_node element = link.starts_with('#') ? find(link.substr(1)) : pugi::xml_node();
    if (!element) throw std::invalid_argument("'" + std::string(reference) + "' names nothing in this file");
    return element;
}

Rect SvgFile::viewBox() const {
    const std::vector<double> box = svg::toNumbers(root().attribute("viewBox").value());
    if (box.size() != 4) fail(root(), "viewBox takes four numbers");
    return {box[0], box[1], box[2], box[3]};
}

void SvgFile::fail(pugi::xml_node node, const std::string& problem) const {
    failAt(node.offset_debug(), problem);
}

void SvgFile::failAt(std::ptrdiff_t offset, const std::string& problem) const {
    const std::string_view before = _text.substr(0, std::max<std::ptrdiff_t>(offset, 0));
    const auto line = std::count(before.begin(), before.end(), '\n') + 1;
    throw ArtError(_path + ":" + std::to_string(line) + ": " + problem);
}

void SvgFile::readSlices() {
    const std::vector<double> box = svg::toNumbers(root().attribute("data-box").value());
    const std::vector<double> lines = svg::toNumbers(root().attribute("data-slices").value());
    if (box.empty() && lines.empty()) return;
    if (box.size() != 4 || lines.size() != 4) fail(root(), "data-box and data-slices take four numbers each");

    _slices = {{box[0], lines[0], lines[2], box[0] + box[2]}, {box[1], lines[1], lines[3], box[1] + box[3]}};
    if (!_slices->across.isInOrder() || !_slices->down.isInOrder()) {
        fail(root(), "data-slices must lie within data-box, at least 1 apart");
    }
}

std::string_view propertyOf(pugi::xml_node element, const char* name) {
    for (std::string_view style = element.attribute("style").value(); !style.empty();) {
        const std::string_view declaration = style.substr(0, style.find(';'));
        const std::size_t colon = declaration.find(':');
        // The first declaration of that name wins, and even an empty value there keeps the
        // attribute from being read.
        if (colon != declaration.npos && trim(declaration.substr(0, colon)) == name) {
            return trim(declaration.substr(colon + 1));
        }
        // The last declaration may have no semicolon after it, so the step is capped at what is
        // left.
        style.remove_prefix(std::min(declaration.size() + 1, style.size()));
    }
    return trim(element.attribute(name).value());
}

std::string_view linkOf(pugi::xml_node element) {
    // The older xlink:href counts only when href is absent; an empty href still wins.
    return element.attribute("href").as_string(element.attribute("xlink:href").value());
}

}  // namespace platform::classic
