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

    /// A restart has been asked for; it waits for an achievement's pop-up to end.
    bool waitToRestart() const { return _rules && _rules->waitToRestart(); }

    std::shared_ptr<ZelButton> btnLevelSelect;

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

    /// An attempt is played, and frames run, from the level's build until its completion.
    bool started() const { return _rules != nullptr; }

    int _currLevel;
    int _restartsCounter = 0;
    /// Seconds since the player's first action in this attempt.
    double _currTime = 0;

    /// The attempt: how it stands, and how it ends. There is none from the level's completion on.
    std::unique_ptr<LevelRules> _rules;
    PointerPick _pick;

    std::shared_ptr<ZelButton> _btnReplay;
    std::shared_ptr<ZelButton> _btnSkipLevel;
    bool _isSkipFading = false;
    std::shared_ptr<ZelLabel> _levelNumberLabel;
    std::optional<RestartFlash> _flash;
};

}  // namespace game
