/*
 * Finds or makes a sound for a name, starts it and keeps it for later use. A request to play goes
 * through recycle, which prefers a dead sound of that name and otherwise builds one from the
 * embedded bytes or the stream address registered for it. The pool's slots can be empty, so direct
 * searches test for null, while other passes go through walkSlots. The per-frame update hands the
 * switches and the volume on to the live sounds.
 */
#include "zelkova/ZelSoundManager.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/audio/Sound.h"
#include "zelkova/ZelG.h"

namespace zelkova {
namespace {

// A switch that is off gives volume 0 and does not stop the sound, so it runs on and can be heard
// again when the switch comes back on.
double switchVolume(std::string_view name) {
    const bool isEnabled =
        ZelSound::isMusic(name) ? ZelSoundManager::isMusicEnabled : ZelSoundManager::isSoundEnabled;
    return isEnabled ? 1 : 0;
}

// A null source matches any live sound, with or without a source of its own.
bool playsFor(const ZelSound& sound, const ZelEntity* source) {
    return sound.exists && (source == nullptr || sound.source().get() == source);
}

}  // namespace

void ZelSoundManager::dispose() {
    clear();
    _classes.clear();
    _streams.clear();
}

std::shared_ptr<ZelEntity> ZelSoundManager::addListener(std::shared_ptr<ZelEntity> entity) {
    putInSlot(listeners, entity);
    return entity;
}

void ZelSoundManager::removeListener(const std::shared_ptr<ZelEntity>& entity, bool splice) {
    takeFromSlot(listeners, entity.get(), splice);
}

void ZelSoundManager::addEmbedded(const platform::EmbeddedFile& file,
                                  const std::optional<std::string>& name) {
    // The registry stores a view of the bytes, not a copy, so they must outlive the entry and the
    // calls that read it.
    _classes.set(name.value_or(std::string(file.path)), file.bytes);
}

void ZelSoundManager::addStream(const std::string& address, const std::optional<std::string>& name) {
    _streams.set(name.value_or(address), address);
}

std::shared_ptr<ZelSound> ZelSoundManager::add(std::shared_ptr<ZelSound> sound) {
    // A sound belongs to one pool at a time. Leaving the old one comes first, because remove sets
    // the parent to null.
    if (sound->parent != nullptr) sound->parent->remove(*sound);
    sound->parent = this;
    putInSlot(_sounds, sound);
    return sound;
}

std::shared_ptr<ZelSound> ZelSoundManager::remove(const ZelSound& sound, bool splice) {
    auto removed = takeFromSlot(_sounds, &sound, splice);
    if (removed) removed->parent = nullptr;
    return removed;
}

std::shared_ptr<ZelSound> ZelSoundManager::play(std::string_view name, std::shared_ptr<ZelEntity> source,
                                                bool onceOnly, int repeats) {
    // Live is wider than audible: a sound that is paused, or was stopped directly, still exists
    // and so blocks a request with onceOnly.
    if (mute || (onceOnly && isPlaying(name))) return nullptr;
    auto sound = recycle(name);
    // A recycled sound may be dead, and update, stop and isPlaying pass over sounds that do not
    // exist, so it has to be revived.
    sound->revive();
    sound->play(std::move(source), 0, switchVolume(name), repeats);
    return sound;
}

// The source is taken by address first: the caller's pointer may be a sound's own, which `kill` clears.
void ZelSoundManager::stop(std::string_view name, const std::shared_ptr<ZelEntity>& source) {
    walkSlots(_sounds, [name, wanted = source.get()](ZelSound& sound) {
        if (sound.name == name && playsFor(sound, wanted)) sound.kill();
    });
}

void ZelSoundManager::stopAll(const std::shared_ptr<ZelEntity>& source) {
    walkSlots(_sounds, [wanted = source.get()](ZelSound& sound) {
        if (playsFor(sound, wanted)) sound.kill();
    });
}

bool ZelSoundManager::isPlaying(std::string_view name, const std::shared_ptr<ZelEntity>& source) const {
    return std::any_of(_sounds.begin(), _sounds.end(), [&](const auto& sound) {
        return sound && sound->name == name && playsFor(*sound, source.get());
    });
}

void ZelSoundManager::clear() {
    listeners.clear();
    // Destroying a sound makes it call remove on this pool during the walk, without splice.
    walkSlots(_sounds, [](ZelSound& sound) { sound.destroy(); });
    _sounds.clear();
}

std::shared_ptr<ZelSound> ZelSoundManager::getAvailable(std::string_view name) const {
    const auto found = std::find_if(_sounds.begin(), _sounds.end(), [&](const auto& sound) {
        return sound && !sound->exists && sound->name == name;
    });
    return found == _sounds.end() ? nullptr : *found;
}

// The pool grows to the largest number of sounds of a name that were live together: three
// overlapping plays make three, and a fourth after one has ended reuses that one.
std::shared_ptr<ZelSound> ZelSoundManager::recycle(std::string_view name) {
    const auto available = getAvailable(name);
    return available ? available : add(std::make_shared<ZelSound>(std::string(name), extractSound(name)));
}

void ZelSoundManager::pause() {
    walkSlots(_sounds, [](ZelSound& sound) { sound.pause(); });
}

void ZelSoundManager::resume() {
    walkSlots(_sounds, [](ZelSound& sound) { sound.resume(); });
}

void ZelSoundManager::update() {
    walkSlots(_sounds, [](ZelSound& sound) {
        if (!sound.exists) return;
        // The two calls complement each other: setVolume passes over sounds with a source, and
        // update passes over those without.
        sound.setVolume(switchVolume(sound.name));
        sound.update();
    });
}

// Empty slots count neither here nor in numLiving, so the two together can come to less than
// length.
int ZelSoundManager::numDead() const {
    const auto isDead = [](const auto& sound) { return sound && !sound->alive; };
    return static_cast<int>(std::count_if(_sounds.begin(), _sounds.end(), isDead));
}

int ZelSoundManager::numLiving() const {
    const auto isLiving = [](const auto& sound) { return sound && sound->alive; };
    return static_cast<int>(std::count_if(_sounds.begin(), _sounds.end(), isLiving));
}

std::shared_ptr<platform::Sound> ZelSoundManager::extractSound(std::string_view name) const {
    // Embedded bytes win over a stream of the same name. The base address is read when a sound is
    // built, so a later change does not reach sounds already in the pool.
    if (const auto bytes = _classes.get(name)) return platform::Sound::fromBytes(*bytes);
    if (const auto address = _streams.get(name)) return platform::Sound::fromAddress(baseURL + *address);
    ZelG::log("WARNING: Missing sound \"" + std::string(name) + "\".", "error");
    return nullptr;
}

}  // namespace zelkova
