#pragma once

namespace game {

/// The player's record in one level.
struct LevelProperties {
    /// The best of all attempts, like the score.
    int starsCount = 0;
    int score = 0;
    bool unlocked = false;
};

}  // namespace game
