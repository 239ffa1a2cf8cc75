/*
 * Holds the paths and the font name as compile-time constants, so that the sound table and the
 * labels share one spelling, and declares the steps that load sounds and backdrops. A path
 * constant takes effect only through the table in the source file, which pairs it with an id; a
 * new sound needs an entry in both places.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/Geometry.h"

namespace game {

/// The embedded sounds and backgrounds, and the font of every label.
class Lib {
public:
    // There is nothing to construct, as all members are static.
    Lib() = delete;

    // Shared by the loading text on the classic stage and by the labels that `scene::makeLabel`
    // creates.
    static constexpr const char* HoboStdFontClass = "HoboStd";

    /// Paths among the embedded files.
    static constexpr std::string_view eyeCloseSoundClass = "sounds/eyeClose.ogg";
    static constexpr std::string_view Star1SoundClass = "sounds/Star1.ogg";
    static constexpr std::string_view Star2SoundClass = "sounds/Star2.ogg";
    static constexpr std::string_view Star3SoundClass = "sounds/Star3.ogg";
    // The ids of these three end in 1 to 3 without a gap, the form that `sounds::playAny` builds
    // from a stem and a count.
    static constexpr std::string_view EyeWaterHit1SoundClass = "sounds/EyeWaterHit1.ogg";
    static constexpr std::string_view EyeWaterHit2SoundClass = "sounds/EyeWaterHit2.ogg";
    static constexpr std::string_view EyeWaterHit3SoundClass = "sounds/EyeWaterHit3.ogg";
    static constexpr std::string_view EyeSpike1SoundClass = "sounds/EyeSpike1.ogg";
    static constexpr std::string_view EyeSpike2SoundClass = "sounds/EyeSpike2.ogg";
    static constexpr std::string_view WoodHit1SoundClass = "sounds/WoodHit1.ogg";
    static constexpr std::string_view WoodHit2SoundClass = "sounds/WoodHit2.ogg";
    static constexpr std::string_view Spider1SoundClass = "sounds/Spider1.ogg";
    static constexpr std::string_view Spider2SoundClass = "sounds/Spider2.ogg";
    static constexpr std::string_view Spider3SoundClass = "sounds/Spider3.ogg";
    static constexpr std::string_view RopeBreak1SoundClass = "sounds/RopeBreak1.ogg";
    static constexpr std::string_view LickSoundClass = "sounds/Lick.ogg";
    static constexpr std::string_view LevelCompleteSoundClass = "sounds/LevelComplete.ogg";
    // The constant's name has a 1, but neither the file nor the id it is registered under does:
    // play it as "MonsterSad".
    static constexpr std::string_view MonsterSad1SoundClass = "sounds/MonsterSad.ogg";
    static constexpr std::string_view EyeSocketSoundClass = "sounds/EyeSocket.ogg";
    static constexpr std::string_view CloudDispelSoundClass = "sounds/CloudDispel.ogg";
    static constexpr std::string_view MouseClickSoundClass = "sounds/MouseClick.ogg";
    // Its id lacks the word "Music", so this loop follows the sound switch.
    static constexpr std::string_view CogwheelActiveLoop = "sounds/CogwheelActiveLoop.ogg";
    // This id and the next must match `kMenuMusic` and `kGameMusic` in Sounds.h, through which the
    // two pieces are started and stopped.
    static constexpr std::string_view MenuBackgroundMusic = "sounds/MenuBackgroundMusic.ogg";
    static constexpr std::string_view GameBackgroundMusic = "sounds/GameBackgroundMusic.ogg";

    static void registerSounds();

    /// Bakes a background into the animation cache, under its name.
    static void cacheBackdrop(const std::string& name);
    /// The factors that stretch a background over the display.
    static platform::Point backdropScale();
};

}  // namespace game
