#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/classic/MovieClip.h"
#include "platform/classic/Pixels.h"
#include "platform/runtime/EmbeddedFile.h"

namespace platform::classic {

class Catalogue;

/// Art that is malformed or missing. The message names the file and the place.
class ArtError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Given the path and the text of an SVG file, may give an image to show over its `viewBox` in its place.
using PictureSource = std::function<std::optional<Pixels>(const std::string& path, std::string_view svg)>;

/// The symbols that a set of timelines and drawings defines (docs/art-format.md). Copies share them, and
/// an instance keeps them alive. Timelines are read at once and drawings when they are first needed;
/// either throws `ArtError`.
class SymbolLibrary {
public:
    /// Files that are neither timelines nor drawings are passed over.
    static SymbolLibrary fromFiles(EmbeddedFiles files);
    /// Timelines may use the drawings of any of the folders. With `pictures`, tools can place files that use
    /// more of SVG than a drawing may.
    static SymbolLibrary fromFolders(const std::vector<std::string>& folders, PictureSource pictures = {});
    /// The bytes may be anything: every drawing is checked here, so nothing fails later.
    static SymbolLibrary fromArtwork(std::string_view bytes);

    /// Whether the bytes begin as an artwork module does.
    static bool isArtwork(std::string_view bytes);
    /// The bytes of an artwork module with this library's timelines and the drawings that they use.
    std::string toArtwork() const;

    bool has(std::string_view symbol) const;
    /// In alphabetical order.
    std::vector<std::string> symbolNames() const;
    /// A new instance, on its first frame.
    std::shared_ptr<MovieClip> create(std::string_view symbol) const;

private:
    explicit SymbolLibrary(std::shared_ptr<Catalogue> catalogue);

    std::shared_ptr<Catalogue> _catalogue;
};

}  // namespace platform::classic
