/*
 * Drives the game from loading to release. create() hooks up the host and begins the start-up,
 * whose callback either reports readiness to the host or starts play directly. The flag _started
 * gates every update, and pausing and resuming switch it together with the sound, the overlay and
 * the display. Progress is written when the host pauses or quits the game.
 */
#include "game/Game.h"

#include <array>
#include <memory>

#include "game/FrameRateGovernor.h"
#include "game/G.h"
#include "game/LevelManager.h"
#include "game/SoundSwitches.h"
#include "game/Units.h"
#include "game/achievements/AchManager.h"
#include "game/physics/PhysicsSystem.h"
#include "game/screens/BasicScreen.h"
#include "game/tracker/DemoFileLoader.h"
#include "platform/gpu/Display.h"
#include "qvgameapi/QVGameAPI.h"
#include "zelkova/ZelCamera.h"
#include "zelkova/ZelKeyboard.h"

namespace game {
namespace {

using platform::gpu::Display;
using qvgameapi::QVGameAPI;
using qvgameapi::QVGameEvent;
using Mute = SoundSwitches::Mute;

/// Clouds, play time and deaths are counted in memory between the saves that play brings about, and a
/// paused app may never run again.
void saveProgress() {
    AchManager::saveAchToCookie();
    LevelManager::saveLevelsInfoToCookie();
}

}  // namespace

void Game::create() {
    // The captured shared pointer keeps this object alive until the hook has run, so release()
    // never works on a destroyed game. It also means that the game must already be owned by a
    // shared_ptr here.
    platform::Domain::current().atRelease([game = shared_from_this(), this] { release(); });
    listenToHost();
    // Must be set before the start-up can finish, because onLoaded() chooses its branch by it.
    G::QVAPIEnabled = true;
    ZelG::scale = ZelG::height / kDesignHeight;
    ZelG::defGang = defGroup;
    addChild(defGroup->canvas);

    ScreenFade::init();
    _camera = ZelG::addCamera(std::make_shared<zelkova::ZelCamera>(0, 0, ZelG::width, ZelG::height));
    _startUp.emplace([this] { onLoaded(); });
    ZelState::create();
}

void Game::update() {
    // Returning here also holds back ZelState::update(), so the members of the state stand still
    // along with the clocks and the current screen.
    if (!_started) return;
    G::update();
    FrameRateGovernor::update();
    // Made in the first running frame rather than in create(), which is why the pause handler has
    // to test whether it exists.
    if (!_swipeTrail) _swipeTrail.emplace();
    _swipeTrail->update();
    readDebugKeys();
    StateManager::currScreen->Update();
    PhysicsSystem::drawDebugPicture();
    ZelState::update();
}

void Game::destroy() {
    scene::discard(_camera);
    ZelState::destroy();
}

void Game::onApiReady() {
    QVGameAPI::gameHandlesBackButton = true;
    QVGameAPI::addEventListener(QVGameEvent::USER_PRESSED_BACK_BUTTON, onBackButton);
    _started = true;
}

void Game::onBackButton() {
    // The key can arrive before there is a screen, and is then ignored.
    if (StateManager::currScreen) StateManager::currScreen->onBackButton();
}

void Game::listenToHost() {
    constexpr std::array<std::pair<QVGameEvent::Type, void (Game::*)()>, 5> kHandlers{{
        {QVGameEvent::GAME_PAUSING, &Game::onGamePausing},
        {QVGameEvent::GAME_RESUMED, &Game::onGameResumed},
        {QVGameEvent::MORE_GAMES_SHOWING, &Game::onMoreGamesShowing},
        {QVGameEvent::MORE_GAMES_DISMISSED, &Game::onMoreGamesDismissed},
        {QVGameEvent::GAME_QUITTING, &Game::onGameQuitting},
    }};
    // One loop registers all handlers through pointers to members. The registrations are weak, so
    // the game keeps its own copy of each listener in _hostListeners for as long as it lives.
    for (const auto& [type, handler] : kHandlers) {
        const QVGameAPI::Listener listener([this, handler = handler] { (this->*handler)(); });
        QVGameAPI::addEventListener(type, listener, {.weak = true});
        _hostListeners.push_back(listener);
    }
}

void Game::onLoaded() {
    if (G::QVAPIEnabled) {
        QVGameAPI::gameReady();
    } else {
        _started = true;
    }
}

void Game::readDebugKeys() {
    if (ZelG::keys->isPressed("D")) PhysicsSystem::ChangeDebugDraw();
    if (ZelG::keys->isPressed("ESC")) DemoFileLoader::isBegin = DemoFileLoader::isComplete = false;
}

// First what the game made, the screen over the lids over the world, then the hubs' statics, each back to
// what it was declared with; the level's objects among them let go of the world's bodies through handles.
void Game::release() {
    // Cleared first, so that no update can run on what is taken down below.
    _started = false;
    _pauseOverlay.reset();
    _startUp.reset();
    StateManager::dispose();
    ScreenFade::destroy();
    PhysicsSystem::dispose();
    G::dispose();
    AchManager::dispose();
    LevelManager::dispose();
    SoundSwitches::dispose();
}

void Game::onGamePausing() {
    // The overlay doubles as the mark of a pause in progress. A second pausing event finds it and
    // only stops the display again, without another save or another mute.
    if (!_pauseOverlay) {
        _started = false;
        SoundSwitches::begin(Mute::pause);
        saveProgress();
        if (_swipeTrail) _swipeTrail->clear();
        _pauseOverlay.emplace();
        ScreenFade::setPaused(true);
    }
    Display::current().stop();
}

void Game::onGameResumed() {
    // Undoes the pause step by step, and starts the display last, when the overlay is gone and the
    // fade runs again.
    _started = true;
    SoundSwitches::end(Mute::pause);
    _pauseOverlay.reset();
    ScreenFade::setPaused(false);
    Display::current().start();
}

void Game::onMoreGamesShowing() {
    SoundSwitches::begin(Mute::moreGames);
}

void Game::onMoreGamesDismissed() {
    SoundSwitches::end(Mute::moreGames);
}

void Game::onGameQuitting() {
    // The quit mute has no matching end here, unlike those for the pause and for more games.
    SoundSwitches::begin(Mute::quit);
    saveProgress();
}

}  // namespace game
