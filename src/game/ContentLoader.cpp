/*
 * Creates the layouts' clip, hides it on the overlay and hands it to LevelManager before
 * dispatching, so that listeners can already load a level.
 */
#include "game/ContentLoader.h"

#include "game/LevelManager.h"
#include "game/symbols/Symbols.h"
#include "platform/gpu/Display.h"

namespace game {

void ContentLoader::LoadContent() {
    const auto levels = Symbols::create("Levels");
    levels->gotoAndStop(1);
    levels->setVisible(false);
    platform::gpu::Display::current().overlay().addChild(levels);
    LevelManager::Content_mc = levels;
    loadCompleteEvent.dispatch(*this);
}

}  // namespace game
