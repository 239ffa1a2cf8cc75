#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/audio/SoundTransform.h"
#include "zelkova/ZelBasic.h"
#include "zelkova/signals/ZelTypedSignal.h"
#include "zelkova/utils/ZelRating.h"

namespace platform {
class Sound;
class SoundChannel;
}  // namespace platform

namespace zelkova {

class ZelEntity;
class ZelSoundManager;

/// One sound of a manager's pool; it is live while it exists. With a source entity it is positional: its
/// volume and pan follow the source's place relative to the listeners or the cameras, and it can fade.
class ZelSound : public ZelBasic {
public:
    /// Whether a sound of that name follows the music switch.
    static bool isMusic(std::string_view name) { return name.find("Music") != name.npos; }

    /// Without a platform sound it stays silent and never completes.
    ZelSound(std::string name, std::shared_ptr<platform::Sound> sound)
        : name(std::move(name)), _sound(std::move(sound)) {}

    void destroy() override;
    void kill() override;
    void update() override { updateSound(); }

    /// Does nothing outside a pool. A start position, in milliseconds, holds for the first repeat only.
    void play(std::shared_ptr<ZelEntity> source = nullptr, double position = 0, double volume = 1,
              int repeats = 1);
    /// It stays live.
    void stop();
    void pause();
    void resume();
    /// In seconds of scaled time.
    void fadeOut(double seconds, bool pauseAtEnd = false);
    /// Starts it again, from where it was paused, unless it is playing.
    void fadeIn(double seconds);
    void updateSound();

    const std::shared_ptr<ZelEntity>& source() const { return _source; }
    /// The manager's, while this sound is positional; otherwise null.
    const Slots<ZelEntity>* listeners() const;
    double volume() const { return _soundTransform.volume; }
    double pan() const { return _soundTransform.pan; }
    /// Only for a playing sound without a source; the manager's volume is applied on top.
    void setVolume(double volume);

    const std::string name;
    ZelSoundManager* parent = nullptr;
    /// When the last repeat has ended; the sound is dead by then.
    ZelTypedSignal<ZelSound&> eventComplete;

private:
    struct Fade {
        enum class Kind : std::uint8_t { none, in, outToStop, outToPause };

        Kind kind = Kind::none;
        double total = 0;
        double remaining = 0;
    };

    void start(double position);
    void startChannel(double position, int loops, int loopsAfter);
    void soundForListeners();
    void soundForCenter();
    void sizeRatings(std::size_t size);
    void rate(double offsetX, double offsetY);
    double updateFade();
    void updateTransform(double volumeAdjust, double panAdjust);
    void soundCompleteHandler(int loopsLeft);

    std::shared_ptr<platform::Sound> _sound;
    std::shared_ptr<platform::SoundChannel> _soundChannel;
    platform::SoundTransform _soundTransform;
    std::shared_ptr<ZelEntity> _source;
    int _repeats = 1;
    bool _paused = false;
    double _pausePosition = 0;  // milliseconds
    ZelRating _ratingVolume{1};
    ZelRating _ratingPan{1};
    Fade _fade;
};

}  // namespace zelkova
