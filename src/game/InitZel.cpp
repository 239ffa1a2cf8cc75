/*
 * Starts the engine in two delayed steps: start() waits before it calls startEngine(), which
 * builds physics and framework and then schedules the removal of the cover. The waits add up, so
 * the cover goes about 0.65 seconds after start().
 */
#include "game/InitZel.h"

#include <memory>

#include "game/Game.h"
#include "game/Main.h"
#include "game/Units.h"
#include "game/physics/PhysicsSystem.h"
#include "platform/classic/KeyboardEvent.h"
#include "platform/gpu/Display.h"
#include "qvgameapi/QVGameAPI.h"
#include "zelkova/Zelkova.h"

namespace game {
namespace {

using platform::classic::KeyboardEvent;
using platform::gpu::Display;

/// The cover gets this long to appear, and stays this much longer for the game's own lids to be drawn.
constexpr double kEngineDelaySeconds = 0.5;
constexpr double kCoverDelaySeconds = 0.15;

void onKeyDown(const KeyboardEvent& event) {
    // The space bar switches the statistics display on and off; other keys are ignored.
    if (event.keyCode() != platform::classic::key::kSpace) return;
    Display::current().setShowsStatistics(!Display::current().showsStatistics());
}

}  // namespace

void InitZel::start() {
    stage()->addEventListener(KeyboardEvent::kKeyDown, onKeyDown);
    Display::current().delayCall([this] { startEngine(); }, kEngineDelaySeconds);
}

void InitZel::startEngine() {
    PhysicsSystem::Create();
    // The stage and the log are handed over before the framework object is constructed. It gets a
    // factory instead of a finished Game, and index 0 puts it beneath any other child.
    ZelG::nativeStage = Main::_stage;
    ZelG::bakeLog = qvgameapi::QVGameAPI::log;
    addChildAt(std::make_shared<zelkova::Zelkova>([] { return std::make_shared<Game>(); }, kFrameRate), 0);

    Display::current().setShowsStatistics(false);
    Display::current().delayCall(Main::removeCover, kCoverDelaySeconds);
}

}  // namespace game
