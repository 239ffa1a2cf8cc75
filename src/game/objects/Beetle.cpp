/*
 * Places a static sensor that other bodies pass through, and turns a tap on it into a found beetle
 * and perhaps an achievement.
 */
#include "game/objects/Beetle.h"

#include "game/G.h"
#include "game/Sounds.h"
#include "game/achievements/AchManager.h"
#include "game/screens/GameScreen.h"
#include "game/screens/StateManager.h"

namespace game {
namespace {

constexpr double kRadius = 12;

}  // namespace

Beetle::Beetle(Point position) {
    createCircle(position, kRadius, {.friction = 0.2F, .isSensor = true});

    ZelActor& actor = createActor();
    actor.addAnimationFromCache("mc_Bug");
    actor.play();
}

void Beetle::mouseDown() {
    G::isBeginingLevel = true;
    sounds::play("Star1");

    const auto* screen = dynamic_cast<const GameScreen*>(StateManager::currScreen.get());
    // Without a game screen there is no level to record, so the beetle stays.
    if (screen == nullptr) return;
    // Replaying a level must not fill a second slot.
    if (!AchManager::isBeetleExists(screen->CurrLevel())) AchManager::AddBeetlesFound(screen->CurrLevel());
    // Runs for a known beetle too; tiers already granted are refused.
    AchManager::grantTiers(AchManager::kBeetles, AchManager::beetlesFoundedCount());
    Destroy();
}

}  // namespace game
