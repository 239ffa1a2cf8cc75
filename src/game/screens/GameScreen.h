#pragma once

#include <memory>
#include <optional>

#include "game/screens/BasicScreen.h"
#include "game/screens/LevelRules.h"
#include "game/screens/PointerPick.h"
#include "game/screens/RestartFlash.h"

namespace game {

/// The screen of a level. It builds the level, drives its frames, lays the controls over it, restarts it,
/// and records the result when it is won.
class GameScreen final : public BasicScreen {
public:
    explicit GameScreen(int level);

    int CurrLevel() const { return _currLevel; }

    /// Builds the level, or builds it again.
    void CreateLevel(int level);
    /// Tears down the level, its controls and its backdrop. Safe to call twice.
    void DestroyLevel();
    /// Records the attempt as won, and closes the lids with its panel. False when no level is built.
    bool completeLevel();

    void Destroy() override;
    void Update() override;
    void onBackButton() override;
    void onLevelSelectClick(ZelButton& button);

    std::shared_ptr<ZelButton> btnLevelSelect;
    /// A restart is due; it waits for an achievement's pop-up to end.
    bool waitToRestart = false;

private:
    void createBackground();
    void fillWater();
    void createControls();

    void inputUpdate();
    void blinkSkipButton();
    void stepPhysics() const;
    void endAttemptIfDue();

    void Replay();
    void showPanel(std::shared_ptr<BasicStyle> panel);
    void onReplayClick(ZelButton& button);
    void onSkipLevelClick(ZelButton& button);
    void leaveForLevelSelect();
    void arrive(StateManager::Target target) override;

    int _currLevel;
    /// False from the level's completion on.
    bool _started = true;
    int _restartsCounter = 0;
    /// Seconds since the player's first action in this attempt.
    double _currTime = 0;

    std::unique_ptr<LevelRules> _rules;
    PointerPick _pick;

    std::shared_ptr<ZelButton> _btnReplay;
    std::shared_ptr<ZelButton> _btnSkipLevel;
    bool _isSkipFading = false;
    std::shared_ptr<ZelLabel> _levelNumberLabel;
    std::optional<RestartFlash> _flash;
};

}  // namespace game
