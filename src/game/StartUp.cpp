/*
 * Runs the start as a chain in which each step sets off the next: the loader bakes symbols in
 * batches, its completion caches two backdrops, two timers cache one more each, and the content
 * loader's completion opens the menu. The object must stay alive and in place throughout, since
 * the timers and event handlers point back to it.
 */
#include "game/StartUp.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "game/ContentLoader.h"
#include "game/G.h"
#include "game/LevelManager.h"
#include "game/Lib.h"
#include "game/Sounds.h"
#include "game/achievements/AchManager.h"
#include "game/screens/LoadingStyle.h"
#include "game/screens/MainMenuScreen.h"
#include "game/symbols/Symbols.h"
#include "game/tracker/DemoRecorder.h"
#include "zelkova/ZelSoundManager.h"

namespace game {
namespace {

using platform::Timer;

constexpr int kSymbolsPerBatch = 5;
constexpr std::chrono::milliseconds kBackdropPause{500};
/// Pixels a tick: the eye wakes slowly.
constexpr int kFirstOpeningSpeed = 20;

/// Each store is written back at once, so that a new one has all its keys.
void loadProgress() {
    // The store is named first, as loading and saving take no name of their own.
    AchManager::init("ach6");
    AchManager::loadAchFromCookie();
    AchManager::saveAchToCookie();

    LevelManager::init("levvv6");
    LevelManager::loadLevelsInfoFromCookie();
    LevelManager::saveLevelsInfoToCookie();
    // Relies on the edition that `Main::start` sets before it creates the display.
    if (!G::isFreeVersion) LevelManager::unlockFirst10Levels();
}

void openMainMenu() {
    // Keeps the building of the menu silent. The volume is back before the music starts.
    ZelG::sounds->volume = 0;
    StateManager::setScreen(std::make_shared<MainMenuScreen>(kFirstOpeningSpeed));
    DemoRecorder::tracker.beginGame();
    ZelG::sounds->volume = 1;
    sounds::startMusic(sounds::kMenuMusic);
}

}  // namespace

StartUp::StartUp(std::function<void()> onDone)
    : _onDone(std::move(onDone)),
      _meadowPause(kBackdropPause, Timer::Mode::once, [this] { cacheMeadow(); }),
      _cavePause(kBackdropPause, Timer::Mode::once, [this] { cacheCave(); }) {
    const auto style = std::make_shared<LoadingStyle>();
    _style = style;
    // The style must be set before the refresh that shows the lids closed.
    ScreenFade::setStyle(style);
    ScreenFade::Refresh(ScreenFade::CLOSE_EYE);

    _loader.addClips(Symbols::library(), Symbols::bakedAtStart());
    _loader.setCountPerStep(kSymbolsPerBatch);
    _loader.eventProcess.add(this, &StartUp::onCacheProcess);
    _loader.eventComplete.add(this, &StartUp::onCacheComplete);
    // Started last, with the handlers attached, so that no progress or completion is missed.
    _loader.start();
}

void StartUp::onCacheProcess(zelkova::ZelAssetLoader& /*loader*/, double fraction) {
    // Only a weak hold on the style, so the label is skipped if the style has gone.
    if (const auto style = _style.lock()) {
        // Rounded to the nearest whole number: a fraction of 0.456 shows as 46%.
        style->labelInfo->setText("Loading " + std::to_string(std::lround(fraction * 100)) + "%");
    }
    ScreenFade::StyleUpdate();
}

void StartUp::onCacheComplete(zelkova::ZelAssetLoader& /*loader*/) {
    _loader.destroy();
    Lib::cacheBackdrop(Background::kMainMenu);
    Lib::cacheBackdrop(Background::kSky);
    // The timer runs once, and its callback does the next backdrop and starts the second timer.
    _meadowPause.start();
}

void StartUp::cacheMeadow() {
    Lib::cacheBackdrop(Background::kMeadow);
    _cavePause.start();
}

void StartUp::cacheCave() {
    Lib::cacheBackdrop(Background::kCave);
    // Must come before the menu opens, because the menu music is played by an id registered here.
    Lib::registerSounds();

    // A local object: it is gone when this method returns, so nothing may keep a reference to it.
    ContentLoader contentLoader;
    contentLoader.loadCompleteEvent.add(this, &StartUp::onContentLoadingComplete);
    contentLoader.LoadContent();
}

void StartUp::onContentLoadingComplete(ContentLoader& loader) {
    loader.Destroy();
    loadProgress();
    openMainMenu();
    // Comes last, when no step here is left to run. An empty function would throw.
    _onDone();
}

}  // namespace game
