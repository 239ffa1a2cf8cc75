#include "game/G.h"

#include "zelkova/ZelG.h"

namespace game {

using zelkova::ZelG;

void G::update() {
    const double seconds = ZelG::elapsed / ZelG::timeScale;
    time += seconds;
    totalTime += seconds;
}

void G::dispose() {
    objects.clear();
    woodBalks.clear();
    QVAPIEnabled = isFreeVersion = isBeginingLevel = false;
    time = totalTime = 0;
    totalDeaths = 0;
}

}  // namespace game
