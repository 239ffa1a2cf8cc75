/*
 * Takes one game from request to unload. loadGame shows the splash or goes straight to startLoad,
 * the loader's completion event leads to onLoaded, and bindClient then connects the client before
 * showGame makes the module visible. Game code can run inside the handshake and inside each
 * message, and may quit there, so the steps after such a call check the state again. shutdownGame
 * undoes whatever the current state has built and ends in idle, from where the next load can
 * start.
 */
#include "qvgamewrapper/host/GameWrapper.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "qvgamewrapper/apis/QVGameDataAPI.h"
#include "qvgamewrapper/bridges/PocketChange.h"
#include "qvgamewrapper/context/AppContext.h"
#include "qvgamewrapper/gameservices/NullGameService.h"
#include "qvgamewrapper/host/LocalLoader.h"
#include "qvgamewrapper/settings/ALSettings.h"
#include "qvgamewrapper/startup/DebugText.h"
#include "qvgamewrapper/startup/Startup.h"
#include "qvgamewrapper/ui/StageLayout.h"

namespace qvgamewrapper {

using platform::ErrorEvent;
using platform::Value;

// The adverts, operations and commands receive this host while it is still being built.
// HostOperations already calls adverts() in its constructor, so _adverts must stay declared before
// _operations.
GameWrapper::GameWrapper(classic::Stage& stage, const platform::Rect& screenRect, Startup& startup,
                         AppController& appController)
    : gameServicesAPI(std::make_unique<NullGameService>()),
      _stage(stage),
      _screenRect(screenRect),
      _startup(startup),
      _appController(appController) {
    textDebug("Game Wrapper Created.");
}

// One game at a time: a second would share the stage, the client's statics and `gameId` with the first.
void GameWrapper::loadGame(const std::string& url) {
    if (_state != State::idle) {
        log("[ERROR] Load of '" + url + "' refused: a game is hosted already.", Log::kError);
        return;
    }
    textDebug("Loading game:" + url);
    if (context()->skipSplash) {
        startLoad(url);
        return;
    }
    log("Init Container.");
    enter(State::splash);
    _splash = std::make_unique<Splash>(_stage, [this, url] {
        _splash.reset();
        startLoad(url);
    });
}

void GameWrapper::shutdownGame() {
    switch (_state) {
        case State::idle:
        // A game may quit again while it handles its own quitting message; that inner call ends
        // here and the outer one finishes the work.
        case State::shuttingDown: return;
        case State::splash:
            _splash.reset();
            enter(State::idle);
            return;
        case State::loading:
        case State::bound: break;
    }
    textDebug("shutting down game");
    enter(State::shuttingDown);
    // The client is told and disposed before the unload, since both calls run the module's code.
    dismissClient();
    _gameLoader->unloadAndStop();
    _gameLoader->removeFromParent();
    _adverts.shutdownAd();
    textDebug("ad is shut down");
    _gameLoader.reset();
    enter(State::idle);
}

void GameWrapper::notifyGame(std::string_view name) const {
    if (const auto proxy = _apiProxy) proxy->notifyGame(name);
}

void GameWrapper::sendPlatformToGame(std::shared_ptr<AppContext> context) {
    _startup.context = std::move(context);
    const std::string platformName = _startup.context->getPlatformName();
    log(platformName);
    if (!_apiProxy) throw std::logic_error("apiProxy is null");
    // The property is set before the message goes out, so the client can read the new platform
    // while handling it.
    _apiProxy->apiClass().set("platform", platformName);
    notifyGame(CMD_SET_PLATFORM);
}

const std::shared_ptr<AppContext>& GameWrapper::context() const {
    return _startup.context;
}

platform::Point GameWrapper::gameOffset() const {
    return _gameLoader ? platform::Point{_gameLoader->x(), _gameLoader->y()} : platform::Point();
}

// A game's code runs on after its quit request has returned; what it sends then is dropped.
bool GameWrapper::hearsCommands() const {
    // Loading counts because a game can answer the handshake before its client is bound, and
    // shuttingDown because it can still send commands while it is told to quit.
    return _state == State::loading || _state == State::bound || _state == State::shuttingDown;
}

void GameWrapper::startLoad(const std::string& url) {
    log("Load game...");
    enter(State::loading);
    _gameLoader = std::make_shared<LocalLoader>();
    layOut();
    // The listeners are added before load() is called, so that no event of the load can be missed.
    _gameLoader->addEventListener(LocalLoader::kComplete, [this] { onLoaded(); });
    _gameLoader->addEventListener(ErrorEvent::kLoadError,
                                  [this](const ErrorEvent& error) { logLoadError(error.text); });
    _gameLoader->addEventListener(ErrorEvent::kUncaughtError,
                                  [this](const ErrorEvent& error) { logModuleError(error.text); });
    _stage.addChildAt(_gameLoader, 0);
    _gameLoader->setVisible(false);
    textDebug("begin loading '" + url + "'");
    _gameLoader->load(url);
}

void GameWrapper::layOut() {
    const auto scaling = ALSettings::getSetting("stg");
    // These two settings leave the stage as it is. Otherwise the module is placed on a fixed-size
    // stage, or the stage is scaled to fit exactly.
    if (scaling == "noScaleBottomAlign" || scaling == "noScaleForced") return;
    if (isFixedSizeStage(_stage)) {
        placeOnFixedSizeStage(*_gameLoader, _stage, _startup, ALSettings::getSetting("aln") != "top");
    } else {
        // Remembered so that showGame can set the mode again once the module has loaded and its
        // client has run.
        _startup.useExactScale = true;
        _stage.setScaleMode(classic::StageScaleMode::exactFit);
    }
}

void GameWrapper::onLoaded() {
    if (_state != State::loading) return;
    textDebug("Game Loaded successfully.");
    _stage.setFrameRate(_gameLoader->declaredFrameRate());
    try {
        bindClient();
    } catch (const std::exception& error) {
        logLoadError(error.what());
        // With the proxy gone, dismissClient returns at once, so a client that failed to bind gets
        // neither the quitting message nor dispose.
        _apiProxy.reset();
        shutdownGame();
    }
    // Not so after a failed bind, nor when the game quit during the handshake or the platform
    // message.
    if (_state == State::bound) showGame();
}

void GameWrapper::bindClient() {
    const Value::Object client = _gameLoader->findClass(kClientClass);
    if (!client) throw std::runtime_error("The module has no class " + std::string(kClientClass) + ".");

    textDebug("The api platform is currently:" + client->get("platform").toText());
    // Written before the ApiProxy is built, because its constructor already runs the client's
    // code.
    client->set("platform", context()->getPlatformName());
    textDebug("The api platform is now:" + client->get("platform").toText());
    client->set("playerName", "Guest");
    try {
        client->set("wrapperAPI", _operations.hostObject());
    } catch (const std::exception&) {
        // Not fatal: the game is still bound, but without the named operations.
        log("Outdated Client API used");
    }

    const auto onCommand = [this](const Value::List& call) {
        if (hearsCommands())
            _commands.onGameApiEvent(call.at(0).toText(), call.at(1).toText(), call.at(2).to<Value::List>());
        return Value();
    };
    // The game may answer the handshake at once, and may quit in that answer.
    auto proxy = std::make_shared<ApiProxy>(client, onCommand);
    // A quit during the handshake has already left loading and unloaded the module, so the proxy
    // is dropped here and not stored.
    if (_state != State::loading) return;
    _apiProxy = std::move(proxy);
    enter(State::bound);
    sendPlatformToGame(context());
}

// The window's own background is the black behind the module. A rectangle here would hide a game that draws
// on the GPU display list, beneath the stage.
void GameWrapper::showGame() {
    _gameLoader->setVisible(true);
    QVGameDataAPI::logStat(QVGameDataAPI::STAT_GAME_PLAY);

    if (_startup.services.showGameStartAd) _adverts.showAdvertisement("gameStart");
    if (_startup.services.pocketChangeRewardOnGameStart) PocketChange::showRewards();
    if (_startup.useExactScale) _stage.setScaleMode(classic::StageScaleMode::exactFit);
}

void GameWrapper::dismissClient() {
    if (!_apiProxy) return;
    // An exception from the game is logged and does not stop the unload. If the message throws,
    // dispose is skipped, but the proxy is still released below.
    try {
        notifyGame(CONTAINER_GAME_QUITTING);
        _apiProxy->dispose();
    } catch (const std::exception& error) {
        logModuleError(error.what());
    }
    _apiProxy.reset();
}

void GameWrapper::logLoadError(const std::string& text) const {
    log("[ERROR] could not load game:" + text, Log::kError);
}

// The platform's errors have a text, but neither a number nor a stack trace.
void GameWrapper::logModuleError(const std::string& text) const {
    const std::string line = "[MODULE ERROR]id=0,error=" + text + "/raw=" + text;
    textDebug(line);
    log(line, Log::kError);
}

}  // namespace qvgamewrapper
