#pragma once

#include <optional>
#include <string>
#include <utility>

#include "qvgamewrapper/Classic.h"
#include "qvgamewrapper/gameservices/NullGameService.h"

namespace qvgamewrapper {

/// Gogamingo's level check-ins, and its claim-score page as the scoreboard.
class GogamingoService final : public NullGameService {
public:
    GogamingoService(std::optional<std::string> gameId, classic::Stage& stage)
        : _gameId(std::move(gameId)), _stage(stage) {}

    void initialize() override;
    std::string getName() const override { return "gogamingo"; }
    void displayScoreboard(const std::string& id) override;
    void hideScoreboard() override;
    /// Checks in the level that the id names, as "level7" or "7" does; level 0 for any other id.
    void submitScore(const std::string& id, double score, const std::string& data) override;
    void displayAchievements() override;

private:
    std::optional<std::string> _gameId;
    classic::Stage& _stage;
};

}  // namespace qvgamewrapper
