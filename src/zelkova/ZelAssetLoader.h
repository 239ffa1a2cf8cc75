#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/classic/SymbolLibrary.h"
#include "platform/runtime/Timer.h"
#include "zelkova/ZelAtlas.h"
#include "zelkova/signals/ZelTypedSignal.h"

namespace zelkova {

class ZelAnimation;

/// Bakes a queue of symbols and pictures into the animation cache, a few at a step, and pauses between
/// the steps so that a loading screen can show the progress. Its listeners may destroy or free it.
///
/// During a pause it bakes the symbols and pictures of the next step, one between two frames, and keeps
/// them until that step caches them: the loading screen keeps its frames, and the pauses cost no time.
/// Each such bake belongs to its place in the queue and to the entry it was made from; the step takes it
/// only while the key still holds that entry, and passes over a key that holds none.
///
/// A key that is left out is the symbol's name or the file's path. Adding a key again replaces its entry
/// and queues it once more.
class ZelAssetLoader {
public:
    using Key = std::optional<std::string>;

    /// The kinds of entry, in the order of the operations that add them.
    enum Kind : std::uint8_t { DATA_CLIP = 1, DATA_GRAPHIC, DATA_ATLAS, DATA_ATLAS_GRAPHIC };

    ZelAssetLoader();

    void addClip(const platform::classic::SymbolLibrary& library, std::string_view symbol,
                 const Key& key = {});
    void addClips(const platform::classic::SymbolLibrary& library, std::span<const std::string_view> symbols);
    void addGraphic(const platform::EmbeddedFile& picture, const Key& key = {}, int frameWidth = 0,
                    int frameHeight = 0, double originX = 0, double originY = 0);
    /// Caches nothing by itself. A key that already holds an atlas keeps it.
    void addAtlas(const platform::EmbeddedFile& picture, std::string xml, const Key& key = {});
    void addAtlasA(const platform::EmbeddedFile& picture, const platform::EmbeddedFile& xml,
                   const Key& key = {});
    /// The atlas must have been queued before.
    void addGraphicFromAtlas(std::string atlasKey, const std::string& key, std::string framePrefix = "",
                             double originX = 0, double originY = 0);

    /// Runs the first step within the call. With an empty queue, or during a run, it only dispatches
    /// `eventComplete`. An entry that throws ends the run and stays in the queue, with those behind it.
    void start();
    void destroy();

    int countPerStep() const { return _countPerStep; }
    /// Throws std::invalid_argument for less than 1.
    void setCountPerStep(int count);

    ZelTypedSignal<ZelAssetLoader&> eventStart;
    /// After every step but the last, with the fraction that is done.
    ZelTypedSignal<ZelAssetLoader&, double> eventProcess;
    ZelTypedSignal<ZelAssetLoader&> eventComplete;

private:
    /// The arguments of the operation that added it; each kind uses only its own.
    struct Entry {
        Kind kind;
        std::optional<platform::classic::SymbolLibrary> library{};
        std::string symbol{};
        platform::EmbeddedFile graphicClass{};
        int frameWidth = 0;
        int frameHeight = 0;
        std::string xmlData{};
        std::string atlasKey{};
        std::string framePrefix{};
        double originX = 0;
        double originY = 0;
    };

    /// What a pause baked for a place in the queue.
    struct BakedAhead {
        std::size_t position;
        std::shared_ptr<const Entry> entry;
        std::shared_ptr<ZelAnimation> animation;
    };

    void add(const std::string& key, Entry entry);
    void step();
    /// False when a bake's listener has ended the loader.
    bool processBatch();
    void process(const std::string& key, const Entry& entry, std::shared_ptr<ZelAnimation> bakedAhead);
    static std::shared_ptr<ZelAnimation> baked(const std::string& key, const Entry& entry);
    void bakeAhead();
    std::size_t stepEnd() const { return std::min(_position + _countPerStep, _queue.size()); }
    const ZelAtlas& atlasAt(const std::string& key) const;

    /// A pause's bake knows its entry by the pointer.
    ZelStorage<std::shared_ptr<const Entry>> _entries;
    ZelStorage<std::shared_ptr<ZelAtlas>> _atlases;
    std::vector<std::string> _queue;
    std::size_t _position = 0;
    int _countPerStep = 10;
    /// Set during a run. It tells a caller up the stack whether a listener has ended the loader.
    std::shared_ptr<std::monostate> _run;
    platform::Timer _pause;
    /// For the next step, in the order of the queue; null animations where a bake failed.
    std::vector<BakedAhead> _bakedAhead;
    platform::Timer _ahead;
};

}  // namespace zelkova
