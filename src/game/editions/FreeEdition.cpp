/*
 * Hands the module's context to the game and selects the free edition.
 */
#include "game/Main.h"
#include "platform/modules/ModuleContext.h"

MIRELOP_MODULE(context) {
    game::Main::enter(context, game::Edition::free);
}
