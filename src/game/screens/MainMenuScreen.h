#pragma once

#include <memory>
#include <optional>

#include "game/objects/Lick.h"
#include "game/screens/MenuScreen.h"

namespace game {

/// The title, the buttons and a monster that blinks. On PLAY it licks its eye before the lids close. The
/// free edition mirrors the layout to make room for an advert.
class MainMenuScreen final : public MenuScreen {
public:
    /// The lids open over it at `fadeSpeed` pixels a tick.
    explicit MainMenuScreen(int fadeSpeed = ScreenFade::kDefaultSpeed);

    void Destroy() override;
    void Update() override;
    void onBackButton() override { onQuitClick(*btnQuit); }
    void onQuitClick(ZelButton& button);

    std::shared_ptr<ZelButton> btnQuit;

private:
    void addAdvert();
    void addButtons();
    void addMonster();

    void onPlayClick(ZelButton& button);
    void onAchClick(ZelButton& button);
    void onCreditsClick(ZelButton& button);
    void onMoreGamesClick(ZelButton& button);
    void onEnd(ZelActor& monster);

    std::shared_ptr<ZelActor> _monster;
    std::unique_ptr<Lick> _lick;
    /// PLAY was pressed; the monster finishes its loop first.
    bool _changeToVictory = false;
    /// Loops of "Basic" since the last blink.
    int _blinking = 0;
};

}  // namespace game
