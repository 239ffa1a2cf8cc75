/*
 * Works through a queue of keys in steps, turning entries into cached animations or into atlases.
 * The first step runs inside start(), later ones from the `_pause` timer, and in between the
 * `_ahead` timer bakes entries of the coming step into `_bakedAhead`. `_position` is the first
 * place in the queue that is not done yet. `_run` carries no data: its lifetime marks the run, and
 * code that calls out watches it through a weak pointer.
 */
#include "zelkova/ZelAssetLoader.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "zelkova/ZelAnimation.h"

namespace zelkova {
namespace {

constexpr std::chrono::milliseconds kPauseBetweenSteps{300};

}  // namespace

ZelAssetLoader::ZelAssetLoader()
    : _pause(kPauseBetweenSteps, platform::Timer::Mode::once, [this] { step(); }),
      _ahead(platform::Duration{0}, platform::Timer::Mode::once, [this] { bakeAhead(); }) {}

void ZelAssetLoader::addClip(const platform::classic::SymbolLibrary& library, std::string_view symbol,
                             const Key& key) {
    add(key.value_or(std::string(symbol)),
        {.kind = DATA_CLIP, .library = library, .symbol = std::string(symbol)});
}

void ZelAssetLoader::addClips(const platform::classic::SymbolLibrary& library,
                              std::span<const std::string_view> symbols) {
    for (const std::string_view symbol : symbols) addClip(library, symbol);
}

void ZelAssetLoader::addGraphic(const platform::EmbeddedFile& picture, const Key& key, int frameWidth,
                                int frameHeight, double originX, double originY) {
    add(key.value_or(std::string(picture.path)), {.kind = DATA_GRAPHIC,
                                                  .graphicClass = picture,
                                                  .frameWidth = frameWidth,
                                                  .frameHeight = frameHeight,
                                                  .originX = originX,
                                                  .originY = originY});
}

void ZelAssetLoader::addAtlas(const platform::EmbeddedFile& picture, std::string xml, const Key& key) {
    add(key.value_or(std::string(picture.path)),
        {.kind = DATA_ATLAS, .graphicClass = picture, .xmlData = std::move(xml)});
}

void ZelAssetLoader::addAtlasA(const platform::EmbeddedFile& picture, const platform::EmbeddedFile& xml,
                               const Key& key) {
    addAtlas(picture, std::string(xml.bytes), key);
}

void ZelAssetLoader::addGraphicFromAtlas(std::string atlasKey, const std::string& key,
                                         std::string framePrefix, double originX, double originY) {
    add(key, {.kind = DATA_ATLAS_GRAPHIC,
              .atlasKey = std::move(atlasKey),
              .framePrefix = std::move(framePrefix),
              .originX = originX,
              .originY = originY});
}

void ZelAssetLoader::start() {
    if (_run || _queue.empty()) {
        eventComplete.dispatch(*this);
        return;
    }
    _run = std::make_shared<std::monostate>();
    _position = 0;
    // Being local, the weak pointer can be checked even after a listener has freed the loader,
    // when no member may be read.
    const std::weak_ptr run = _run;
    try {
        eventStart.dispatch(*this);
    } catch (...) {
        // A listener that throws ends the run but leaves the queue, so start() can be called
        // again.
        if (!run.expired()) _run.reset();
        throw;
    }
    if (!run.expired()) step();
}

void ZelAssetLoader::destroy() {
    _pause.stop();
    _ahead.stop();
    _bakedAhead.clear();
    // Expires the weak pointers held up the stack, which makes a running step or bake return
    // without touching the loader.
    _run.reset();
    _entries.clear();
    _atlases.clear();
    _queue.clear();
    _position = 0;
    eventStart.destroy();
    eventProcess.destroy();
    eventComplete.destroy();
}

void ZelAssetLoader::setCountPerStep(int count) {
    // With 0, stepEnd() would equal `_position`, and the steps would repeat without getting
    // anywhere.
    if (count < 1) throw std::invalid_argument("ZelAssetLoader: countPerStep must be 1 or more.");
    _countPerStep = count;
}

void ZelAssetLoader::add(const std::string& key, Entry entry) {
    // Each call makes a new object, so a bake made from the key's former entry no longer matches
    // by pointer.
    _entries.set(key, std::make_shared<const Entry>(std::move(entry)));
    _queue.push_back(key);
}

// The dispatch comes last on each path, since a listener may free the loader.
void ZelAssetLoader::step() {
    _ahead.stop();
    if (!processBatch()) return;
    if (_position == _queue.size()) {
        // The queue and the run are cleared before the dispatch, so a listener can add entries and
        // start a new run from it.
        _queue.clear();
        _run.reset();
        eventComplete.dispatch(*this);
    } else {
        _pause.start();
        _ahead.start();
        // With 25 entries and 10 to a step, this reports 0.4 and then 0.8; the third step
        // dispatches `eventComplete` instead.
        eventProcess.dispatch(*this, static_cast<double>(_position) / static_cast<double>(_queue.size()));
    }
}

bool ZelAssetLoader::processBatch() {
    // Fixed before the loop, because stepEnd() moves on with `_position`.
    const std::size_t end = stepEnd();
    std::vector<BakedAhead> bakedAhead = std::exchange(_bakedAhead, {});
    const std::weak_ptr run = _run;
    try {
        for (; _position < end; ++_position) {
            // The key is copied and the entry shared, so both outlast a change to the queue or the
            // end of the loader during process().
            const std::string key = _queue[_position];
            const std::shared_ptr<const Entry> entry = _entries.get(key);
            if (!entry) continue;
            const auto ahead = std::ranges::find_if(bakedAhead, [&](const BakedAhead& baked) {
                return baked.position == _position && baked.entry == entry;
            });
            process(key, *entry, ahead != bakedAhead.end() ? std::move(ahead->animation) : nullptr);
            // This must come before the loop's increment, which would write to a loader that may
            // be gone.
            if (run.expired()) return false;
        }
    } catch (...) {
        if (run.expired()) throw;
        // Drops what is done, so the failed entry comes first: a failure at place 12 of 25 leaves
        // 13 entries, and the next start() begins with that one.
        _queue.erase(_queue.begin(), _queue.begin() + static_cast<std::ptrdiff_t>(_position));
        _run.reset();
        throw;
    }
    return true;
}

void ZelAssetLoader::process(const std::string& key, const Entry& entry,
                             std::shared_ptr<ZelAnimation> bakedAhead) {
    std::shared_ptr<ZelAnimation> animation;
    switch (entry.kind) {
        case DATA_CLIP:
        case DATA_GRAPHIC: animation = bakedAhead ? std::move(bakedAhead) : baked(key, entry); break;
        case DATA_ATLAS:
            if (!_atlases.containsKey(key)) {
                _atlases.set(key, std::make_shared<ZelAtlas>(entry.graphicClass, entry.xmlData));
            }
            return;
        case DATA_ATLAS_GRAPHIC:
            // Atlases stay in `_atlases` after a run, so a later run can still cut graphics from
            // them.
            animation =
                atlasAt(entry.atlasKey).makeAnimation(entry.framePrefix, key, entry.originX, entry.originY);
            break;
    }
    // No key is passed, so the animation's own name decides where it is cached; baked() sets that
    // name to the entry's key.
    ZelAnimation::toCache(std::move(animation));
}

// Static, so it uses no member and can finish even if the loader is freed during the bake. The
// caller's shared pointer keeps `entry` alive.
std::shared_ptr<ZelAnimation> ZelAssetLoader::baked(const std::string& key, const Entry& entry) {
    auto animation = std::make_shared<ZelAnimation>(key);
    if (entry.kind == DATA_CLIP) {
        if (!entry.library) throw std::logic_error("The clip " + key + " has no library.");
        animation->makeFromMovieClip(*entry.library->create(entry.symbol));
    } else {
        animation->makeFromGraphic(entry.graphicClass, entry.frameWidth, entry.frameHeight, entry.originX,
                                   entry.originY);
    }
    return animation;
}

// Atlases are left to their step, since the graphics cut from them need the loader's own. An entry that
// fails is baked again by its step, which throws in its turn.
void ZelAssetLoader::bakeAhead() {
    // Goes on behind the last place handled: with `_position` at 10 and places 10 and 11 in the
    // list, 12 is next.
    const std::size_t position = _bakedAhead.empty() ? _position : _bakedAhead.back().position + 1;
    if (position >= stepEnd()) return;
    const std::string key = _queue[position];
    BakedAhead ahead{.position = position, .entry = _entries.get(key), .animation = nullptr};
    if (ahead.entry && (ahead.entry->kind == DATA_CLIP || ahead.entry->kind == DATA_GRAPHIC)) {
        const std::weak_ptr run = _run;
        try {
            ahead.animation = baked(key, *ahead.entry);
        } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
            // Left for the step.
        }
        if (run.expired()) return;
    }
    // Added even without an animation, as for an atlas or a failed bake, because the last place in
    // the list tells the next call where to go on.
    _bakedAhead.push_back(std::move(ahead));
    // One bake for each firing of the timer, so other work can run between two of them.
    _ahead.start();
}

const ZelAtlas& ZelAssetLoader::atlasAt(const std::string& key) const {
    if (const auto atlas = _atlases.get(key)) return *atlas;
    throw std::out_of_range("Atlas with key \"" + key +
                            "\" not found. Add atlasinto list before to making animations.");
}

}  // namespace zelkova
