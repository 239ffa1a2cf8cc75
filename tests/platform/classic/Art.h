/*
 * Builds small SVG drawings and symbol libraries in memory for the drawing tests, and a matcher
 * for the ArtError they may raise.
 */
#pragma once

#include <string>

#include "Scene.h"
#include "platform/classic/SymbolLibrary.h"

namespace platform::classic {

inline std::string svgOf(const std::string& content, const std::string& attributes = {}) {
    return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100' width='100' height='100' " +
           attributes + ">\n" + content + "</svg>";
}

/// A library of "art/a.timeline" and "art/a.svg".
inline SymbolLibrary libraryOf(const std::string& timeline, const std::string& svg) {
    const EmbeddedFile files[]{{"art/a.timeline", timeline}, {"art/a.svg", svg}};
    return SymbolLibrary::fromFiles(files);
}

inline auto failsWith(const std::string& words) {
    return testing::ThrowsMessage<ArtError>(testing::HasSubstr(words));
}

}  // namespace platform::classic
