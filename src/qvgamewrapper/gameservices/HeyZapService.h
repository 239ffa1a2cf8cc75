#pragma once

#include <string>

#include "qvgamewrapper/gameservices/NullGameService.h"

namespace qvgamewrapper {

/// Heyzap's leaderboards. The setting "zap" maps the game's leaderboard ids to Heyzap's boards.
class HeyZapService final : public NullGameService {
public:
    std::string getName() const override { return "heyzap"; }
    void displayScoreboard(const std::string& id) override;
    void submitScore(const std::string& id, double score, const std::string& data) override;
};

}  // namespace qvgamewrapper
