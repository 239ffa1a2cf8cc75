#include "game/screens/SubMenuScreen.h"

#include "game/Sounds.h"

namespace game {

SubMenuScreen::SubMenuScreen(double menuButtonY) : MenuScreen(Background::kSky) {
    btnMainMenu = addButton("mc_MainMenuButton", {scene::displayCentreX(), menuButtonY});
    btnMainMenu->isNeedShift = false;
    btnMainMenu->eventDown.add(this, &SubMenuScreen::onMainMenuClick);
}

void SubMenuScreen::onMainMenuClick(ZelButton& button) {
    button.eventDown.clear();
    leaveFor({StateManager::MAIN_MENU});
    // A level that was chosen a moment ago has started its music already.
    sounds::stop(sounds::kGameMusic);
}

}  // namespace game
