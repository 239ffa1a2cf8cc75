#pragma once

#include <memory>
#include <string>

#include "platform/vendors/GameCircleSdk.h"
#include "qvgamewrapper/gameservices/NullGameService.h"

namespace qvgamewrapper {

/// Amazon GameCircle's leaderboards and achievements. Where the service cannot be created, every request
/// is dropped.
class AmazonGameCircleService final : public NullGameService {
public:
    void initialize() override;
    std::string getName() const override { return "amazongamecircle"; }
    void displayScoreboard(const std::string& id) override;
    void submitScore(const std::string& id, double score, const std::string& data) override;
    void displayAchievements() override;
    void grantAchievement(const std::string& id) override;

    /// The features that `initialize` asks for.
    bool hasLeaderboards = true;
    bool hasAchievements = true;
    bool hasWhispersync = false;

private:
    std::shared_ptr<platform::GameCircleSdk> _service;
};

}  // namespace qvgamewrapper
