/*
 * Keeps the shared clocks, and returns the listed statics to their starting values when a run
 * ends.
 */
#include "game/G.h"

#include "zelkova/ZelG.h"
#include "zelkova/utils/PerRun.h"

namespace game {
namespace {

using zelkova::ZelG;

zelkova::PerRunValues perRun(G::objects, G::woodBalks, G::QVAPIEnabled, G::isFreeVersion, G::time,
                             G::totalTime, G::isBeginingLevel, G::totalDeaths);

}  // namespace

void G::update() {
    // Dividing by the scale undoes the stretching of elapsed: 0.1 at a scale of 2 counts as 0.05
    // seconds.
    const double seconds = ZelG::elapsed / ZelG::timeScale;
    time += seconds;
    totalTime += seconds;
}

void G::dispose() {
    perRun.restore();
}

}  // namespace game
