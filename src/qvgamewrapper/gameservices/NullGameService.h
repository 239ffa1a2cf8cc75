#pragma once

#include <string>

#include "qvgamewrapper/gameservices/IGameServicesAPI.h"

namespace qvgamewrapper {

/// Accepts every request and does nothing. The other back ends derive from it and add what they support.
class NullGameService : public IGameServicesAPI {
public:
    void initialize() override {}
    std::string getName() const override { return "Dummy Service"; }
    void displayScoreboard(const std::string& /*id*/) override {}
    void hideScoreboard() override {}
    void submitScore(const std::string& /*id*/, double /*score*/, const std::string& /*data*/) override {}
    void displayAchievements() override {}
    void grantAchievement(const std::string& /*id*/) override {}
    bool hasAchievement(const std::string& /*id*/) const override { return false; }
};

}  // namespace qvgamewrapper
