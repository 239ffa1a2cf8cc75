/*
 * Turns the `.timeline` texts of a library into finished symbols. `read` first gathers the
 * definitions of all files by name, then resolves them through `require`, which builds a symbol on
 * first use and hands out the stored one after that. Building a symbol walks its child statements
 * and comes back to `require` for whatever they use, so definitions may stand in any order. Limits
 * on nesting, copying and size are checked along the way, and errors are raised on the statement
 * that caused them.
 */
#include "platform/classic/art/TimelineReader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::classic {
namespace {

// Symbols that each use the one before twice would double at every step.
constexpr std::int64_t kMaxObjects = 50000;
// Counted over the whole library, in layers and keys: `_copiedCount` runs on from symbol to
// symbol.
constexpr std::int64_t kMaxCopied = 100000;
constexpr int kMaxDepth = 64;
// Bounds the recursion between `require` and `readSymbol`. Symbols that are already finished do
// not count towards it.
constexpr std::size_t kMaxUnfinished = 32;

// What `addPrefab` can pass on to the copied layers: pose, size and frame range. Other properties
// would be lost without a word, so they are refused.
constexpr std::array<std::string_view, 9> kPlacingProperties{"x",      "y",    "rotation", "scale", "scaleX",
                                                             "scaleY", "size", "from",     "to"};

// Searches depth first, so of several layers with one name the first in that order wins. The
// pointer goes stale when the vector that holds the layer grows.
Layer* findLayer(std::vector<Layer>& layers, std::string_view name) {
    for (Layer& layer : layers) {
        if (layer.name == name) return &layer;
        if (Layer* inner = findLayer(layer.layers, name)) return inner;
    }
    return nullptr;
}

std::int64_t countLayersAndKeys(const std::vector<Layer>& layers) {
    std::int64_t count = 0;
    for (const Layer& layer : layers) count += 1 + layer.keyCount() + countLayersAndKeys(layer.layers);
    return count;
}

// Masks are looked up among siblings only, at each level of nesting. A layer whose `clip` finds
// the layer itself is refused as well, since it is then a mask that is clipped.
void markMasks(std::vector<Layer>& layers, const Statement& definition) {
    for (Layer& layer : layers) {
        markMasks(layer.layers, definition);
        if (layer.clip.empty()) continue;
        const auto isNamed = [&](const Layer& sibling) { return sibling.name == layer.clip; };
        const auto mask = std::find_if(layers.begin(), layers.end(), isNamed);
        if (mask == layers.end()) definition.fail("clip=" + layer.clip + " names no sibling");
        if (!mask->clip.empty())
            definition.fail("clip=" + layer.clip + " names a layer that is clipped itself");
        mask->isMask = true;
    }
}

// Relies on the symbols in use being finished, so that their totals can simply be added. A symbol
// with one plain layer has depth 2, as the empty level inside the layer counts; a symbol with one
// layer showing that one has depth 1 + 2 = 3. `hasKeys` looks at the symbol's own layers, not at
// those of the symbols they show.
void takeStock(Symbol& symbol, const std::vector<Layer>& layers, int depth) {
    const auto include = [&](const std::shared_ptr<const Source>& source) {
        if (!source || source->symbol == nullptr) return;
        symbol.objectCount += source->symbol->objectCount;
        symbol.depth = std::max(symbol.depth, depth + source->symbol->depth);
    };
    symbol.depth = std::max(symbol.depth, depth);
    for (const Layer& layer : layers) {
        ++symbol.objectCount;
        symbol.hasKeys = symbol.hasKeys || layer.keyCount() > 0;
        include(layer.source.first);
        for (const auto& key : layer.source.keys) include(key.value);
        takeStock(symbol, layer.layers, depth + 1);
    }
}

bool namesDrawing(std::string_view what) {
    // The part after `#` picks an element, so `hat.svg#brim` names a drawing too. Without a `#`,
    // `find` gives `npos` and the whole text is tested.
    return what.substr(0, what.find('#')).ends_with(".svg");
}

}  // namespace

Symbols TimelineReader::read(const ArtFiles& files) {
    TimelineReader reader(files);
    for (const auto& [path, text] : files) {
        if (!path.ends_with(".timeline")) continue;
        for (Statement& statement : Statement::parse(path, text)) {
            if (statement.keyword != "symbol" && statement.keyword != "prefab") {
                statement.fail("expected 'symbol' or 'prefab'");
            }
            // A copy, because the statement is moved from below.
            const std::string name = statement.argument();
            if (const auto earlier = reader._definitions.find(name); earlier != reader._definitions.end()) {
                statement.fail("'" + name + "' is already defined in " + std::string(earlier->second.file));
            }
            reader._definitions.emplace(name, std::move(statement));
        }
    }
    for (const auto& [name, statement] : reader._definitions) reader.require(name, statement);
    // Moving the map keeps its nodes where they are, and the `Source::symbol` pointers between
    // symbols with them. A copy would leave those pointing into the reader.
    return std::move(reader._symbols);
}

// The reference stays good while further symbols are added, because a `std::map` does not move its
// entries.
const Symbol& TimelineReader::require(const std::string& name, const Statement& user) {
    if (const auto known = _symbols.find(name); known != _symbols.end()) return known->second;
    const auto definition = _definitions.find(name);
    if (definition == _definitions.end()) user.fail("there is no symbol '" + name + "'");
    // The name is entered before the symbol is read, so if A uses B and B uses A, the second
    // request for A ends here instead of recursing on.
    if (!_unfinished.insert(name).second) user.fail("'" + name + "' contains itself");
    if (_unfinished.size() > kMaxUnfinished) user.fail("symbols are nested too deeply");
    Symbol symbol = readSymbol(definition->second);
    _unfinished.erase(name);
    return _symbols.emplace(name, std::move(symbol)).first->second;
}

Symbol TimelineReader::readSymbol(const Statement& statement) {
    Symbol symbol{statement.argument(), statement.keyword == "prefab"};
    for (const auto& [name, value] : statement.properties) {
        if (symbol.isPrefab || (name != "frames" && name != "like")) {
            statement.fail("a " + statement.keyword + " has no property '" + name + "'");
        }
        if (name == "frames") symbol.frames = readFrame(statement, value);
        if (name == "like") symbol.layers = copyOf(require(value, statement).layers, statement);
    }
    // Comes before the children are read, so the keys that `animate` statements add below are
    // kept.
    for (Layer& inherited : symbol.layers) inherited.dropKeys();

    for (const Statement& child : statement.children) {
        if (child.keyword != "animate") {
            addLayers(child, symbol.layers);
        } else if (Layer* layer = findLayer(symbol.layers, child.argument())) {
            fillLayer(child, *layer);
        } else {
            child.fail("there is no layer '" + child.argument() + "'");
        }
    }
    // A prefab's layers reach a symbol as copies, and their masks are looked up there, among the
    // siblings they end up with.
    if (!symbol.isPrefab) markMasks(symbol.layers, statement);
    takeStock(symbol, symbol.layers, 1);
    if (symbol.objectCount > kMaxObjects || symbol.depth > kMaxDepth)
        statement.fail("the symbol is too large");
    return symbol;
}

void TimelineReader::addLayers(const Statement& statement, std::vector<Layer>& siblings) {
    Layer layer;
    if (statement.keyword == "place") {
        const std::string& what = statement.argument();
        // The test for a drawing comes first, as `require` would fail on a file's path. The second
        // call to `require` just finds the stored symbol.
        if (!namesDrawing(what) && require(what, statement).isPrefab) {
            return addPrefab(statement, require(what, statement), siblings);
        }
        layer.kind = Layer::Kind::place;
        layer.source.first = findSource(what, statement);
    } else if (statement.keyword == "text") {
        layer.kind = Layer::Kind::text;
        layer.text = std::make_shared<LayerText>(LayerText{statement.argument()});
    } else if (statement.keyword != "group") {
        statement.fail("'" + statement.keyword + "' cannot stand here");
    } else if (!statement.arguments.empty()) {
        statement.fail("a group takes only properties");
    }
    // The kind must be set by now: `fillLayer` goes by it to decide what may be nested.
    fillLayer(statement, layer);
    siblings.push_back(std::move(layer));
}

void TimelineReader::addPrefab(const Statement& statement, const Symbol& prefab,
                               std::vector<Layer>& siblings) {
    if (!statement.children.empty())
        statement.children.front().fail("nothing can be nested under a prefab's placing");
    for (const auto& [name, value] : statement.properties) {
        if (std::find(kPlacingProperties.begin(), kPlacingProperties.end(), name) ==
            kPlacingProperties.end()) {
            statement.fail("a prefab's placing has no property '" + name + "'");
        }
    }
    // Never becomes a layer of its own: it just collects the properties, which are then applied to
    // a copy of each of the prefab's layers.
    Layer placing;
    readLayerProperties(statement, placing, sourceFinder(statement));
    for (Layer& layer : copyOf(prefab.layers, statement)) {
        // With children refused above, the placing has no keys, so its pose on frame 1 holds
        // throughout.
        layer.placings.push_back(placing.poseAt(1));
        // Keeps the frames that both ranges share: a layer from 5 to 20, placed from 10 to 30,
        // shows from 10 to 20.
        layer.from = std::max(layer.from, placing.from);
        layer.to = std::min(layer.to, placing.to);
        if (placing.size) layer.size = placing.size;
        siblings.push_back(std::move(layer));
    }
}

// Serves new layers and, through `animate`, existing ones, whose properties and keys it adds to.
void TimelineReader::fillLayer(const Statement& statement, Layer& layer) {
    readLayerProperties(statement, layer, sourceFinder(statement));
    for (const Statement& child : statement.children) {
        if (child.keyword == "key") {
            readKey(child, layer, sourceFinder(child));
        } else if (layer.kind == Layer::Kind::group) {
            addLayers(child, layer.layers);
        } else {
            child.fail("only keys can be nested under this layer");
        }
    }
}

std::shared_ptr<const Source> TimelineReader::findSource(const std::string& what,
                                                         const Statement& statement) {
    auto source = std::make_shared<Source>();
    if (!namesDrawing(what)) {
        // Points into `_symbols`, so the result is of use only as long as that map's entries are.
        source->symbol = &require(what, statement);
        if (source->symbol->isPrefab) statement.fail("the prefab '" + what + "' can only be placed");
        return source;
    }
    const std::size_t hash = what.find('#');
    const std::filesystem::path folder = std::filesystem::path(statement.file).parent_path();
    // Paths are relative to the timeline's folder and are normalized to match the keys of
    // `_files`: `../hat.svg#brim` in `art/ui/a.timeline` becomes `art/hat.svg` with the id `brim`.
    source->path = (folder / what.substr(0, hash)).lexically_normal().string();
    if (!_files.contains(source->path)) statement.fail("there is no drawing '" + source->path + "'");
    if (hash != what.npos) source->id = what.substr(hash + 1);
    source->place = std::string(statement.file) + ":" + std::to_string(statement.line);
    return source;
}

// The finder refers to the reader and the statement, so it must not outlive either.
SourceFinder TimelineReader::sourceFinder(const Statement& statement) {
    return [this, &statement](const std::string& what) { return findSource(what, statement); };
}

std::vector<Layer> TimelineReader::copyOf(const std::vector<Layer>& layers, const Statement& statement) {
    // Counted before the copy is made, so that a library that grows too fast fails before it takes
    // the memory.
    _copiedCount += countLayersAndKeys(layers);
    if (_copiedCount > kMaxCopied) statement.fail("the timelines are too large");
    return layers;
}

}  // namespace platform::classic
