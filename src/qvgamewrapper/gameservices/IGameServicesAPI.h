#pragma once

#include <string>

namespace qvgamewrapper {

/// A back end for leaderboards and achievements. Start-up chooses one for the whole run.
class IGameServicesAPI {
public:
    virtual ~IGameServicesAPI() = default;

    virtual void initialize() = 0;
    virtual std::string getName() const = 0;
    virtual void displayScoreboard(const std::string& id) = 0;
    virtual void hideScoreboard() = 0;
    virtual void submitScore(const std::string& id, double score, const std::string& data) = 0;
    virtual void displayAchievements() = 0;
    virtual void grantAchievement(const std::string& id) = 0;
    virtual bool hasAchievement(const std::string& id) const = 0;
};

}  // namespace qvgamewrapper
