#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/classic/SymbolLibrary.h"
#include "platform/classic/art/TimelineReader.h"

namespace platform::classic {

class Drawing;
class SvgFile;

/// All that a symbol library holds: its files, its symbols, and the drawings that have been read so far.
class Catalogue {
public:
    explicit Catalogue(ArtFiles files, PictureSource pictures = {});
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;
    ~Catalogue();

    const ArtFiles& files() const { return _files; }
    const Symbols& symbols() const { return _symbols; }

    /// Of a source that is not a symbol.
    const std::shared_ptr<const Drawing>& drawing(const Source& source);
    /// Whether it is a sliced drawing, or holds one that has no size of its own.
    bool takesSize(const Source& source);
    bool takeSize(const std::vector<Layer>& layers);
    void readAllDrawings();
    bool hasRead(const std::string& svgPath) const;

private:
    const SvgFile& svgFile(const std::string& path);
    Drawing readDrawing(const Source& source);
    void readDrawings(const std::vector<Layer>& layers);

    ArtFiles _files;
    PictureSource _pictures;
    Symbols _symbols;
    std::map<std::string, std::unique_ptr<SvgFile>> _svgFiles;
    std::map<std::pair<std::string, std::string>, std::shared_ptr<const Drawing>> _drawings;
    std::int64_t _drawingBudget;
};

}  // namespace platform::classic
