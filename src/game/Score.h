#pragma once

namespace game {

/// The player's total score, and its way to the leaderboard.
class Score {
public:
    Score() = delete;

    /// The score of one won attempt: each star is worth more the more there are, and the sooner it ended.
    static int ofAttempt(int stars, double seconds);
    /// The levels' best scores and the achievements' points.
    static int getTotalScore();
    static void SubmitAndShow();
};

}  // namespace game
