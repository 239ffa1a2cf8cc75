#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/classic/art/LayerProperties.h"

namespace platform::classic {

/// The texts of a library's files, by their paths.
using ArtFiles = std::map<std::string, std::string, std::less<>>;
using Symbols = std::map<std::string, Symbol, std::less<>>;

/// Reads all the timelines of a library, whose symbols may use each other in any order but not in a circle.
class TimelineReader {
public:
    /// Throws `ArtError`.
    static Symbols read(const ArtFiles& files);

private:
    explicit TimelineReader(const ArtFiles& files) : _files(files) {}

    const Symbol& require(const std::string& name, const Statement& user);
    Symbol readSymbol(const Statement& statement);
    void addLayers(const Statement& statement, std::vector<Layer>& siblings);
    void addPrefab(const Statement& statement, const Symbol& prefab, std::vector<Layer>& siblings);
    void fillLayer(const Statement& statement, Layer& layer);
    std::shared_ptr<const Source> findSource(const std::string& what, const Statement& statement);
    SourceFinder sourceFinder(const Statement& statement);
    std::vector<Layer> copyOf(const std::vector<Layer>& layers, const Statement& statement);

    const ArtFiles& _files;
    std::map<std::string, Statement> _definitions;
    std::set<std::string> _unfinished;
    Symbols _symbols;
    std::int64_t _copiedCount = 0;
};

}  // namespace platform::classic
