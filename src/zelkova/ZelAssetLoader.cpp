#include "zelkova/ZelAssetLoader.h"

#include <stdexcept>

namespace zelkova {
namespace {

constexpr std::chrono::milliseconds kPauseBetweenSteps{300};

}  // namespace

ZelAssetLoader::ZelAssetLoader()
    : _pause(kPauseBetweenSteps, platform::Timer::Mode::once, [this] { step(); }) {}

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
    const std::weak_ptr run = _run;
    try {
        eventStart.dispatch(*this);
    } catch (...) {
        if (!run.expired()) _run.reset();
        throw;
    }
    if (!run.expired()) step();
}

void ZelAssetLoader::destroy() {
    _pause.stop();
    _run.reset();
    _entries.clear();
    _atlases.clear();
    _queue.clear();
    eventStart.destroy();
    eventProcess.destroy();
    eventComplete.destroy();
}

void ZelAssetLoader::setCountPerStep(int count) {
    if (count < 1) throw std::invalid_argument("ZelAssetLoader: countPerStep must be 1 or more.");
    _countPerStep = count;
}

void ZelAssetLoader::add(const std::string& key, Entry entry) {
    _entries.set(key, std::move(entry));
    _queue.push_back(key);
}

// The dispatch comes last on each path, since a listener may free the loader.
void ZelAssetLoader::step() {
    processBatch();
    if (_position == _queue.size()) {
        _queue.clear();
        _run.reset();
        eventComplete.dispatch(*this);
    } else {
        _pause.start();
        eventProcess.dispatch(*this, static_cast<double>(_position) / static_cast<double>(_queue.size()));
    }
}

void ZelAssetLoader::processBatch() {
    const std::size_t end = std::min(_position + _countPerStep, _queue.size());
    try {
        for (; _position < end; ++_position) process(_queue[_position], *_entries.get(_queue[_position]));
    } catch (...) {
        _queue.erase(_queue.begin(), _queue.begin() + static_cast<std::ptrdiff_t>(_position));
        _run.reset();
        throw;
    }
}

void ZelAssetLoader::process(const std::string& key, const Entry& entry) {
    auto animation = std::make_shared<ZelAnimation>(key);
    switch (entry.kind) {
        case DATA_CLIP: animation->makeFromMovieClip(*entry.library->create(entry.symbol)); break;
        case DATA_GRAPHIC:
            animation->makeFromGraphic(entry.graphicClass, entry.frameWidth, entry.frameHeight, entry.originX,
                                       entry.originY);
            break;
        case DATA_ATLAS:
            if (!_atlases.containsKey(key)) {
                _atlases.set(key, std::make_shared<ZelAtlas>(entry.graphicClass, entry.xmlData));
            }
            return;
        case DATA_ATLAS_GRAPHIC:
            animation =
                atlasAt(entry.atlasKey).makeAnimation(entry.framePrefix, key, entry.originX, entry.originY);
            break;
    }
    ZelAnimation::toCache(std::move(animation));
}

const ZelAtlas& ZelAssetLoader::atlasAt(const std::string& key) const {
    if (const auto atlas = _atlases.get(key)) return *atlas;
    throw std::out_of_range("Atlas with key \"" + key +
                            "\" not found. Add atlasinto list before to making animations.");
}

}  // namespace zelkova
