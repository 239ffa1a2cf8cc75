#pragma once

#include <memory>

#include "game/screens/PanelStyle.h"

namespace game {

/// The panel after a won level: its stars, a score that counts up, a word of praise, and the ways on.
class GameMenuStyle final : public PanelStyle {
public:
    GameMenuStyle(int nextLevel, int stars, int score);

    void Refresh() override;
    void Update(Point top, Point bottom) override;
    bool isAnimating() const override;
    void onMainMenuClick(ZelButton& button) override;

private:
    void addStars(int count);
    void onPlayClick(ZelButton& button);
    void onReplayClick(ZelButton& button);

    /// The level that follows the won one.
    int _currLevel;
    int _currScore;
    double _animatingScore = 0;
    std::shared_ptr<ZelLabel> _scoreLabel;
    std::shared_ptr<ZelLabel> _preobodrLabel;
};

}  // namespace game
