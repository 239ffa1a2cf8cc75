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
    add(key.value_or(std::string(symbol)), [library, symbol = std::string(symbol)](const std::string& name) {
        auto animation = std::make_shared<ZelAnimation>(name);
        animation->makeFromMovieClip(*library.create(symbol));
        ZelAnimation::toCache(std::move(animation));
    });
}

void ZelAssetLoader::addClips(const platform::classic::SymbolLibrary& library,
                              std::span<const std::string_view> symbols) {
    for (const std::string_view symbol : symbols) addClip(library, symbol);
}

void ZelAssetLoader::addGraphic(const platform::EmbeddedFile& picture, const Key& key, int frameWidth,
                                int frameHeight, double originX, double originY) {
    add(key.value_or(std::string(picture.path)), [=](const std::string& name) {
        auto animation = std::make_shared<ZelAnimation>(name);
        animation->makeFromGraphic(picture, frameWidth, frameHeight, originX, originY);
        ZelAnimation::toCache(std::move(animation));
    });
}

void ZelAssetLoader::addAtlas(const platform::EmbeddedFile& picture, std::string xml, const Key& key) {
    add(key.value_or(std::string(picture.path)),
        [this, picture, xml = std::move(xml)](const std::string& name) {
            if (!_atlases.containsKey(name)) _atlases.set(name, std::make_shared<ZelAtlas>(picture, xml));
        });
}

void ZelAssetLoader::addAtlasA(const platform::EmbeddedFile& picture, const platform::EmbeddedFile& xml,
                               const Key& key) {
    addAtlas(picture, std::string(xml.bytes), key);
}

void ZelAssetLoader::addGraphicFromAtlas(std::string atlasKey, const std::string& key,
                                         std::string framePrefix, double originX, double originY) {
    add(key,
        [=, this, atlasKey = std::move(atlasKey), prefix = std::move(framePrefix)](const std::string& name) {
            const auto atlas = _atlases.get(atlasKey);
            if (!atlas) {
                throw std::out_of_range("Atlas with key \"" + atlasKey +
                                        "\" not found. Add atlasinto list before to making animations.");
            }
            ZelAnimation::toCache(atlas->makeAnimation(prefix, name, originX, originY));
        });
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
        for (; _position < end; ++_position) _entries.get(_queue[_position])(_queue[_position]);
    } catch (...) {
        _queue.erase(_queue.begin(), _queue.begin() + static_cast<std::ptrdiff_t>(_position));
        _run.reset();
        throw;
    }
}

}  // namespace zelkova
