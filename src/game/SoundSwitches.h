#pragma once

#include <cstdint>

#include "zelkova/utils/PerRun.h"

namespace game {

/// The player's choice of music and sound, kept apart from the reasons for which the host mutes the game, so
/// that it comes back in whatever order those begin and end.
class SoundSwitches {
public:
    SoundSwitches() = delete;

    enum class Mute : std::uint8_t { pause = 1, moreGames = 2, quit = 4 };

    static bool isMusicChosen() { return _mus; }
    static bool isSoundChosen() { return _son; }
    static void toggleMusic();
    static void toggleSound();

    static void begin(Mute reason);
    static void end(Mute reason);

    /// Back to the switches of a new game.
    static void dispose();

private:
    static void setSwitches();

    static inline bool _mus = true;
    static inline bool _son = true;
    static inline unsigned _mutes = 0;
    static zelkova::PerRunValues _perRun;
};

}  // namespace game
