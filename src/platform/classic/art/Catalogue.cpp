/*
 * Loads the art of a symbol library: the symbols at construction, the SVG files and drawings when
 * they are first asked for. Parsed files are kept by path, and drawings by path and element id, so
 * that later requests share them. readAllDrawings() fills the same stores ahead of use.
 */
#include "platform/classic/art/Catalogue.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/classic/art/Drawing.h"
#include "platform/classic/art/SvgReader.h"

namespace platform::classic {
namespace {

// Many times what the game's art needs.
constexpr std::int64_t kDrawingBudget = 2000000;

}  // namespace

// `_files` is declared before `_symbols` and so is filled when the symbols are read from it; the
// parameter has been moved from by then.
Catalogue::Catalogue(ArtFiles files, PictureSource pictures)
    : _files(std::move(files)),
      _pictures(std::move(pictures)),
      _symbols(TimelineReader::read(_files)),
      _drawingBudget(kDrawingBudget) {}

// Defined here because destroying the map needs the complete SvgFile, which the header only
// declares.
Catalogue::~Catalogue() = default;

const std::shared_ptr<const Drawing>& Catalogue::drawing(const Source& source) {
    // If reading throws, the entry stays null and the next call tries again. A std::map keeps this
    // reference valid as it grows.
    std::shared_ptr<const Drawing>& drawing = _drawings[{source.path, source.id}];
    if (!drawing) drawing = std::make_shared<Drawing>(readDrawing(source));
    return drawing;
}

bool Catalogue::takesSize(const Source& source) {
    return source.symbol != nullptr ? takeSize(source.symbol->layers)
                                    : svgFile(source.path).slices().has_value();
}

bool Catalogue::takeSize(const std::vector<Layer>& layers) {
    // A layer with a size of its own settles the matter for all that it holds.
    return std::any_of(layers.begin(), layers.end(), [this](const Layer& layer) {
        return !layer.size && (layer.source.first ? takesSize(*layer.source.first) : takeSize(layer.layers));
    });
}

void Catalogue::readAllDrawings() {
    for (const auto& [name, symbol] : _symbols) readDrawings(symbol.layers);
}

bool Catalogue::hasRead(const std::string& svgPath) const {
    return _svgFiles.contains(svgPath);
}

const SvgFile& Catalogue::svgFile(const std::string& path) {
    std::unique_ptr<SvgFile>& file = _svgFiles[path];
    if (!file) file = std::make_unique<SvgFile>(path, _files.at(path));
    return *file;
}

Drawing Catalogue::readDrawing(const Source& source) {
    const SvgFile& file = svgFile(source.path);
    // Only a whole file can come as a ready picture. When there is none, the SVG is read.
    if (_pictures && source.id.empty()) {
        if (auto picture = _pictures(source.path, _files.at(source.path)))
            return {std::move(*picture), file.viewBox()};
    }
    const pugi::xml_node element = source.id.empty() ? file.root() : file.find(source.id);
    if (!element) throw ArtError(source.place + ": " + source.path + " has no element '" + source.id + "'");
    return {SvgReader(file, _drawingBudget).read(element), file.slices()};
}

void Catalogue::readDrawings(const std::vector<Layer>& layers) {
    const auto read = [this](const std::shared_ptr<const Source>& source) {
        // Symbols are passed over, since readAllDrawings() goes through the library's symbols
        // itself.
        if (source && source->symbol == nullptr) drawing(*source);
    };
    for (const Layer& layer : layers) {
        read(layer.source.first);
        for (const auto& key : layer.source.keys) read(key.value);
        readDrawings(layer.layers);
    }
}

}  // namespace platform::classic
