#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/EmbeddedFile.h"
#include "zelkova/ZelSound.h"
#include "zelkova/ZelStorage.h"

namespace zelkova {

/// A registry of sounds by name, and a pool of the sounds that play or have played.
class ZelSoundManager {
public:
    /// The first holds for the sounds whose name contains "Music", the second for all others. Sounds that
    /// are playing follow them at the next `update`.
    static inline bool isMusicEnabled = true;
    static inline bool isSoundEnabled = true;

    ZelSoundManager() = default;
    ZelSoundManager(const ZelSoundManager&) = delete;
    ZelSoundManager& operator=(const ZelSoundManager&) = delete;
    ~ZelSoundManager() { clear(); }

    /// `clear`, and empties the registry too.
    void dispose();

    /// Listeners are what positional sounds are heard from; without any, the cameras' centres serve.
    std::shared_ptr<ZelEntity> addListener(std::shared_ptr<ZelEntity> entity);
    void removeListener(const std::shared_ptr<ZelEntity>& entity, bool splice = false);
    bool containsListener(const std::shared_ptr<ZelEntity>& entity) const {
        return isInSlots(listeners, entity.get());
    }

    /// Without a name, under the file's path or the address.
    void addEmbedded(const platform::EmbeddedFile& file, const std::optional<std::string>& name = {});
    void addStream(const std::string& address, const std::optional<std::string>& name = {});

    std::shared_ptr<ZelSound> add(std::shared_ptr<ZelSound> sound);
    /// Null when the sound is not in the pool.
    std::shared_ptr<ZelSound> remove(const ZelSound& sound, bool splice = false);

    /// Null while `mute` is set, and with `onceOnly` while a sound of that name is live. A name that is not
    /// registered gives a warning in `ZelG::log` and a silent sound.
    std::shared_ptr<ZelSound> play(std::string_view name, std::shared_ptr<ZelEntity> source = nullptr,
                                   bool onceOnly = false, int repeats = 1);
    /// A source limits these three to the sounds that play for it.
    void stop(std::string_view name, const std::shared_ptr<ZelEntity>& source = nullptr);
    void stopAll(const std::shared_ptr<ZelEntity>& source = nullptr);
    bool isPlaying(std::string_view name, const std::shared_ptr<ZelEntity>& source = nullptr) const;
    /// Destroys the pooled sounds and forgets the listeners.
    void clear();

    /// The first dead sound of that name.
    std::shared_ptr<ZelSound> getAvailable(std::string_view name) const;
    /// That, or else a new one in the pool.
    std::shared_ptr<ZelSound> recycle(std::string_view name);

    void pause();
    void resume();
    /// Once a frame, and whenever a change of the switches must be heard at once.
    void update();

    int numDead() const;
    int numLiving() const;
    const Slots<ZelSound>& sounds() const { return _sounds; }
    int length() const { return static_cast<int>(_sounds.size()); }

    Slots<ZelEntity> listeners;
    /// The distance, in pixels, at which a positional sound falls silent.
    double radius = 500;
    /// Keeps new sounds from starting, and silences positional ones.
    bool mute = false;
    double volume = 1;
    /// Goes before the address of every stream.
    std::string baseURL;

private:
    std::shared_ptr<platform::Sound> extractSound(std::string_view name) const;

    Slots<ZelSound> _sounds;
    ZelStorage<std::optional<std::string_view>> _classes;
    ZelStorage<std::optional<std::string>> _streams;
};

}  // namespace zelkova
