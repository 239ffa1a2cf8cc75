/*
 * Takes down the base screen, then its owned entities, then the scene.
 */
#include "game/screens/MenuScreen.h"

namespace game {

void MenuScreen::Destroy() {
    BasicScreen::Destroy();
    for (const auto& entity : _entities) entity->destroy();
    _entities.clear();
    scene::clear();
}

}  // namespace game
