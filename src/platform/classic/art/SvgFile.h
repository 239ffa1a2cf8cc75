#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "platform/classic/art/Slices.h"

namespace platform::classic {

/// A parsed SVG document. Nothing in it can refer to anything outside it.
class SvgFile {
public:
    /// `text` must outlive the file.
    SvgFile(std::string path, std::string_view text);

    pugi::xml_node root() const { return _document.document_element(); }
    /// An empty node when there is none.
    pugi::xml_node find(std::string_view id) const;
    /// The element that "#id" or "url(#id)" names. Throws std::invalid_argument.
    pugi::xml_node resolve(std::string_view reference) const;

    Rect viewBox() const;
    const std::optional<Slices>& slices() const { return _slices; }

    /// Throws an `ArtError` that names the node's line.
    [[noreturn]] void fail(pugi::xml_node node, const std::string& problem) const;

private:
    [[noreturn]] void failAt(std::ptrdiff_t offset, const std::string& problem) const;
    void readSlices();

    std::string _path;
    std::string_view _text;
    pugi::xml_document _document;
    std::map<std::string_view, pugi::xml_node> _elements;
    std::optional<Slices> _slices;
};

/// A presentation property, from the element's `style` or else its attribute; empty when it has neither.
std::string_view propertyOf(pugi::xml_node element, const char* name);
/// The reference in `href` or `xlink:href`.
std::string_view linkOf(pugi::xml_node element);

}  // namespace platform::classic
