/*
 * An abstract interface to GameCircle, in which create names the wanted features, a handler hears
 * about readiness, and scores and achievements are sent by id.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/Callback.h"

namespace platform {

/// Amazon GameCircle's leaderboards and achievements.
class GameCircleSdk {
public:
    enum class Feature : std::uint8_t { achievements, leaderboards, whispersync };

    virtual ~GameCircleSdk() = default;

    /// Throws when the service refuses a feature.
    virtual void create(const std::vector<Feature>& features) = 0;
    // The flag can be false as well, so a handler has to deal with both.
    virtual void onReadiness(Callback<void(bool isReady)> handler) = 0;
    virtual void showLeaderboard(const std::string& id) = 0;
    virtual void showAchievements() = 0;
    virtual void submitScore(const std::string& leaderboardId, std::int32_t score) = 0;
    virtual void submitAchievement(const std::string& id, double percentComplete) = 0;
};

}  // namespace platform
