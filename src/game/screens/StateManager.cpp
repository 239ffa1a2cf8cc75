/*
 * Builds screens on request and holds the running one. `open` constructs the target's screen and
 * hands it to `setScreen`, so the new screen is constructed while the old one is still in
 * `currScreen`.
 */
#include "game/screens/StateManager.h"

#include <utility>

#include "game/screens/AchievementsMenuScreen.h"
#include "game/screens/CreditsMenuScreen.h"
#include "game/screens/GameScreen.h"
#include "game/screens/LevelSelectMenuScreen.h"
#include "game/screens/MainMenuScreen.h"
#include "platform/runtime/Runtime.h"

namespace game {

void StateManager::open(Target target) {
    switch (target.code) {
        case MAIN_MENU: return setScreen(std::make_shared<MainMenuScreen>());
        case GAME: return setScreen(std::make_shared<GameScreen>(target.level));
        case LEVEL_SELECT_MENU: return setScreen(std::make_shared<LevelSelectMenuScreen>());
        case ACHIEVEMENTS_MENU: return setScreen(std::make_shared<AchievementsMenuScreen>());
        case ABOUT_MENU: return setScreen(std::make_shared<CreditsMenuScreen>());
        case CHANGE_LEVEL: return;
    }
}

void StateManager::setScreen(std::shared_ptr<BasicScreen> screen) {
    // The posted closure does nothing but own the old screen, which lives on until the loop drops
    // the closure.
    platform::Runtime::current().loop().post([held = std::exchange(currScreen, std::move(screen))] {});
}

// Lets go of the screen on the spot rather than through the loop, so a screen must not call this
// from its own methods.
void StateManager::dispose() {
    currScreen.reset();
    targetState.reset();
}

}  // namespace game
