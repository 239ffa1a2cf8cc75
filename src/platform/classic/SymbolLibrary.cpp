/*
 * Builds symbol libraries from embedded files, folders or a single artwork module, and writes such
 * modules. Each source is reduced to a map from path to text, out of which a shared catalogue is
 * made; lookups and new instances then go through that catalogue. The module reader and writer
 * mirror each other through takeField and toField, so a change to the format has to be made in
 * both.
 */
#include "platform/classic/SymbolLibrary.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include "platform/classic/art/Playhead.h"

namespace platform::classic {
namespace {

namespace fs = std::filesystem;

// An artwork module is this line; then each file's path and text, each as "<length>:<bytes>"; then "0:".
constexpr std::string_view kArtworkSignature = "Mirelop artwork 1\n";
// This is 4,194,304 bytes, tested before any field is copied.
constexpr std::size_t kMaxArtworkBytes = 4 << 20;

bool isArt(std::string_view path) {
    return path.ends_with(".timeline") || path.ends_with(".svg");
}

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw ArtError(path.string() + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The innermost folder that all of them lie in.
fs::path commonParent(const std::vector<fs::path>& folders) {
    // Starting from the first folder's parent keeps the folder's own name in the paths, even when
    // it is the only one. For /a/b/x and /a/c/y the parent starts as /a/b; the second folder is
    // then ../c/y from there, so the parent moves up to /a.
    fs::path parent = folders.empty() ? fs::path() : folders.front().parent_path();
    for (const fs::path& folder : folders) {
        while (*folder.lexically_relative(parent).begin() == "..") parent = parent.parent_path();
    }
    return parent;
}

std::string takeField(std::string_view& rest) {
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), length);
    rest.remove_prefix(end - rest.data());
    // The rest still begins with the colon here, so a length equal to its size is already one byte
    // too many. From "3:abc5:" this takes "abc" and leaves "5:".
    if (error != std::errc() || !rest.starts_with(':') || length >= rest.size()) {
        throw ArtError("The artwork module is cut off or damaged.");
    }
    std::string field(rest.substr(1, length));
    rest.remove_prefix(length + 1);
    return field;
}

std::string toField(const std::string& bytes) {
    // The length counts bytes, not characters: "a.svg" becomes "5:a.svg".
    return std::to_string(bytes.size()) + ":" + bytes;
}

}  // namespace

SymbolLibrary::SymbolLibrary(std::shared_ptr<Catalogue> catalogue) : _catalogue(std::move(catalogue)) {}

SymbolLibrary SymbolLibrary::fromFiles(EmbeddedFiles files) {
    ArtFiles art;
    for (const EmbeddedFile& file : files) {
        if (isArt(file.path)) art.emplace(file.path, file.bytes);
    }
    return SymbolLibrary(std::make_shared<Catalogue>(std::move(art)));
}

SymbolLibrary SymbolLibrary::fromFolders(const std::vector<std::string>& folders, PictureSource pictures) {
    std::vector<fs::path> paths;
    for (const std::string& folder : folders) {
        if (!fs::is_directory(folder)) throw ArtError(folder + ": there is no such folder");
        // The common parent is found from the text of the paths alone, so they must be absolute
        // and free of links and dots first.
        paths.push_back(fs::canonical(folder));
    }
    const fs::path parent = commonParent(paths);
    ArtFiles art;
    for (const fs::path& folder : paths) {
        for (const fs::path& path : fs::recursive_directory_iterator(folder)) {
            // Paths are kept relative to the common parent: with /art/ui and /art/hero, a drawing
            // is listed as ui/button.svg. That keeps files of the same name in different folders
            // apart.
            if (isArt(path.native())) art.emplace(path.lexically_relative(parent).string(), readFile(path));
        }
    }
    return SymbolLibrary(std::make_shared<Catalogue>(std::move(art), std::move(pictures)));
}

SymbolLibrary SymbolLibrary::fromArtwork(std::string_view bytes) {
    if (!isArtwork(bytes)) throw ArtError("The file is not an artwork module.");
    if (bytes.size() > kMaxArtworkBytes) throw ArtError("The artwork module is too large.");
    bytes.remove_prefix(kArtworkSignature.size());
    ArtFiles art;
    // An empty path ends the list. If the bytes run out before it, takeField throws.
    for (std::string path = takeField(bytes); !path.empty(); path = takeField(bytes))
        art[path] = takeField(bytes);

    auto catalogue = std::make_shared<Catalogue>(std::move(art));
    catalogue->readAllDrawings();
    return SymbolLibrary(std::move(catalogue));
}

bool SymbolLibrary::isArtwork(std::string_view bytes) {
    return bytes.starts_with(kArtworkSignature);
}

std::string SymbolLibrary::toArtwork() const {
    // Has to come before the loop, which asks hasRead to tell the drawings in use from those to
    // leave out.
    _catalogue->readAllDrawings();
    std::string bytes(kArtworkSignature);
    for (const auto& [path, text] : _catalogue->files()) {
        if (path.ends_with(".timeline") || _catalogue->hasRead(path)) bytes += toField(path) + toField(text);
    }
    // Gives "0:", the empty path at which fromArtwork stops.
    return bytes + toField("");
}

bool SymbolLibrary::has(std::string_view symbol) const {
    const auto found = _catalogue->symbols().find(symbol);
    // A prefab counts as absent, so create refuses it as well.
    return found != _catalogue->symbols().end() && !found->second.isPrefab;
}

std::vector<std::string> SymbolLibrary::symbolNames() const {
    std::vector<std::string> names;
    for (const auto& [name, symbol] : _catalogue->symbols()) {
        if (!symbol.isPrefab) names.push_back(name);
    }
    return names;
}

std::shared_ptr<MovieClip> SymbolLibrary::create(std::string_view symbol) const {
    if (!has(symbol)) throw ArtError("There is no symbol '" + std::string(symbol) + "'.");
    return Playhead::instantiate(_catalogue, _catalogue->symbols().find(symbol)->second, {});
}

}  // namespace platform::classic
