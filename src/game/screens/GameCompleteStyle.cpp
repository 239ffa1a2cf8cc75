/*
 * Fills the final panel with a headline and rows of totals, and leads back to the main menu with
 * its music. The totals are read once, while the panel is built, so the last level's result must
 * be recorded before that.
 */
#include "game/screens/GameCompleteStyle.h"

#include <string>

#include "game/LevelManager.h"
#include "game/Score.h"
#include "game/Sounds.h"

namespace game {
namespace {

using std::to_string;

constexpr Point kHeadlineOffset{0, -180};
constexpr int kHeadlineSize = 35;
constexpr double kCaptionX = 150;
constexpr double kValueX = 440;
constexpr int kRowSize = 20;

/// Hours, minutes and seconds, without leading zeros.
std::string timeText(int seconds) {
    // For 3725 seconds the hours are 1, the minutes 62 % 60 = 2 and the seconds 5, which reads
    // 1:2:5.
    return to_string(seconds / 60 / 60) + ":" + to_string(seconds / 60 % 60) + ":" + to_string(seconds % 60);
}

}  // namespace

GameCompleteStyle::GameCompleteStyle() {
    addCentred(scene::makeLabel("Congratulations!", kHeadlineSize, kYellow, tag::kOnLid), kHeadlineOffset);
    addRow("Play Time:", timeText(LevelManager::getTotalTime()), -90);
    addRow("Score:", to_string(Score::getTotalScore()), -40);
    addRow("Deaths:", to_string(LevelManager::getTotalDeaths()), 10);
    addRow("Stars:",
           to_string(LevelManager::totalStarsCollected()) + "/" + to_string(LevelManager::totalStars), 60);
}

void GameCompleteStyle::onMainMenuClick(ZelButton& /*button*/) {
    sounds::startMusic(sounds::kMenuMusic);
    dismissFor({StateManager::MAIN_MENU});
}

// Both labels take the same drop, which keeps caption and value on one line.
void GameCompleteStyle::addRow(const std::string& caption, const std::string& value, double drop) {
    addLabel(scene::makeLabel(caption, kRowSize, kWhite, tag::kOnLid), kCaptionX, drop);
    addLabel(scene::makeLabel(value, kRowSize, kWhite, tag::kOnLid), kValueX, drop);
}

}  // namespace game
