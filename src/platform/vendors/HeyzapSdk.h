/*
 * An abstract interface to Heyzap, where adverts are enabled by a call apart from the start, and a
 * score carries both its number and the text to display.
 */
#pragma once

#include <string>

namespace platform {

/// Heyzap's adverts and leaderboards.
class HeyzapSdk {
public:
    virtual ~HeyzapSdk() = default;

    virtual void start(bool withCheckIn) = 0;
    virtual void enableAds() = 0;
    virtual void showInterstitial() = 0;
    virtual void showLeaderboard(const std::string& board) = 0;
    virtual void submitScore(double score, const std::string& displayText, const std::string& board) = 0;
};

}  // namespace platform
