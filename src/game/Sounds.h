#pragma once

#include <string>

/// The game's ways of playing the sounds that `Lib` registers.
namespace game::sounds {

constexpr const char* kMenuMusic = "MenuBackgroundMusic";
constexpr const char* kGameMusic = "GameBackgroundMusic";
/// As a repeat count.
constexpr int kForever = 2147483647;

void play(const std::string& id);
/// Plays one of `stem` + "1" to `stem` + `variants`, at random.
void playAny(const std::string& stem, int variants);
/// Loops the piece, unless it is playing already.
void startMusic(const std::string& id);
void stop(const std::string& id);
/// On the way from the levels to the menus.
void returnToMenuMusic();

}  // namespace game::sounds
