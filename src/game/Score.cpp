/*
 * Works out the score of an attempt and the player's total, and sends that total to the
 * leaderboard before showing it.
 */
#include "game/Score.h"

#include <algorithm>

#include "game/LevelManager.h"
#include "game/SaturatingAdd.h"
#include "game/achievements/AchManager.h"
#include "qvgameapi/QVGameAPI.h"

namespace game {
namespace {

using qvgameapi::QVGameAPI;

constexpr const char* kLeaderboard = "HighScores";

constexpr double kPointsPerStar = 1000;
/// The bonus is divided by the seconds taken beyond the free ones, within these bounds.
constexpr double kTimeBonus = 3000;
constexpr double kFreeSeconds = 2;
constexpr double kMostSeconds = 6000;

}  // namespace

int Score::ofAttempt(int stars, double seconds) {
    // Three stars in 12 seconds: 3000 / 10 is 300, and 3 * (300 + 3000) is 9900. Up to 3 seconds
    // the divisor stays 1, which gives the full bonus and also prevents a division by zero.
    const double bonus = kTimeBonus / std::clamp(seconds - kFreeSeconds, 1.0, kMostSeconds);
    return static_cast<int>(stars * (bonus + stars * kPointsPerStar));
}

int Score::getTotalScore() {
    // Stored counts may be huge, so the sum stops at the limits of an int instead of overflowing.
    return saturatingAdd(LevelManager::getLevelsScore(), AchManager::achScore);
}

void Score::SubmitAndShow() {
    QVGameAPI::submitScore(kLeaderboard, getTotalScore(), "");
    QVGameAPI::displayScoreboard(kLeaderboard);
}

}  // namespace game
