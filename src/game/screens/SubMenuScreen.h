#pragma once

#include <memory>

#include "game/screens/MenuScreen.h"

namespace game {

/// A menu under the open sky, whose Menu button leads back to the main menu.
class SubMenuScreen : public MenuScreen {
public:
    void onBackButton() override { onMainMenuClick(*btnMainMenu); }
    void onMainMenuClick(ZelButton& button);

    std::shared_ptr<ZelButton> btnMainMenu;

protected:
    /// The button starts in the middle of the display.
    explicit SubMenuScreen(double menuButtonY);
};

}  // namespace game
