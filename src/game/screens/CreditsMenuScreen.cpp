/*
 * Bakes the credits symbol into a single actor, hands it to the base screen and reveals the page.
 */
#include "game/screens/CreditsMenuScreen.h"

#include "game/symbols/Symbols.h"

namespace game {
namespace {

constexpr double kMenuButtonY = 440;

}  // namespace

CreditsMenuScreen::CreditsMenuScreen() : SubMenuScreen(kMenuButtonY) {
    own(scene::addActor(scene::bake(*Symbols::create("mc_CreditsInformation")), tag::kMenuItem));
    ScreenFade::reveal();
}

}  // namespace game
