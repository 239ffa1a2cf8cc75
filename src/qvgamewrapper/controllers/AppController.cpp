/*
 * Connects the app's life cycle and the Back key to the running game. Stage events, key presses
 * and the game's own commands arrive at private handlers, which act on `gameWrapper` or send the
 * game a `Protocol` notice. Two pieces of state steer them: `_isStageActive` filters repeated
 * stage events, and a non-null `_moreGamesShim` means that the more-games page is open. Ending a
 * game goes through the virtual `onGameQuit`, so a derived controller decides what follows.
 */
#include "qvgamewrapper/controllers/AppController.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/classic/KeyboardEvent.h"
#include "platform/classic/MouseEvent.h"
#include "platform/classic/TextField.h"
#include "platform/runtime/Application.h"
#include "platform/vendors/FlurrySdk.h"
#include "platform/vendors/Vendors.h"
#include "qvgamewrapper/context/AppContext.h"
#include "qvgamewrapper/startup/DebugText.h"
#include "qvgamewrapper/ui/InlineCommand.h"
#include "qvgamewrapper/ui/MoreGamesShim.h"
#include "qvgamewrapper/ui/StageLayout.h"

namespace qvgamewrapper {
namespace {

using classic::KeyboardEvent;
using platform::Application;

std::shared_ptr<classic::Sprite> makeResumeOverlay(const platform::Rect& screen) {
    constexpr double kTextWidth = 150;
    const auto text = std::make_shared<classic::TextField>();
    text->setDefaultTextFormat({.size = 18, .align = classic::TextAlign::center});
    text->setText("Tap to resume");
    text->setWidth(kTextWidth);
    text->setSelectable(false);
    // The text field is 150 wide, so half of what remains goes to its left. A screen of 800 by 480
    // at the origin puts it at x = 325, y = 230.
    text->setPosition({(screen.width - screen.x - kTextWidth) / 2, (screen.height - screen.y) / 2 - 10});

    auto overlay = std::make_shared<classic::Sprite>();
    overlay->graphics().beginFill(0xFFFFFF, 0.9);
    overlay->graphics().drawRect(screen.x, screen.y, screen.width, screen.height);
    overlay->graphics().endFill();
    overlay->addChild(text);
    return overlay;
}

}  // namespace

// `gameWrapper` is the first member to be built and receives `*this` while the other members do
// not exist yet, so its constructor must do no more than keep the reference. The overlay is built
// once here and reused at each resume.
AppController::AppController(classic::Stage& stage, Startup& startup)
    : gameWrapper(stage, startup.originalScreenRect, startup, *this),
      _stage(stage),
      _startup(startup),
      _resumeOverlaySprite(makeResumeOverlay(startup.originalScreenRect)) {
    gameWrapper.signaller.bind([this](const std::string& command) { onGameEvent(command); });
    _resumeOverlaySprite->addEventListener(classic::MouseEvent::kClick, [this] { activateGame(); });
    if (context().testing) openConsole();

    // The listeners hold a bare `this`, so the controller has to live as long as the stage and the
    // application can send events.
    stage.addEventListener(classic::Stage::kActivate, [this] { onActivate(); });
    stage.addEventListener(classic::Stage::kDeactivate, [this] { onDeactivate(); });
    Application::current().addEventListener(KeyboardEvent::kKeyDown,
                                            [this](KeyboardEvent& event) { onMainKeyDown(event); });
}

// The pausing notice goes out in both cases, after the quit if the splash was showing. Since
// `onGameQuit` is virtual, a pause during the splash may also end the app or bring back a picker.
void AppController::pauseGame() {
    if (gameWrapper.showingSplash()) onGameQuit();
    notifyGame(Protocol::CONTAINER_GAME_PAUSING);
}

// Differs from `activateGame`, which sends the same notice but leaves the keep-awake setting alone
// and takes the overlay away.
void AppController::resumeGame() {
    Application::current().setKeepsAwake(true);
    notifyGame(Protocol::CONTAINER_GAME_RESUMED);
}

void AppController::quitGame() {
    textDebug("quitGame");
    gameWrapper.shutdownGame();
}

void AppController::quitApp() const {
    const auto& flurry = platform::Vendors::current().flurry;
    // The session is ended before `exit`, as nothing after that call can be relied on to run.
    if (flurry && _startup.services.useFlurry) flurry->endSession();
    Application::current().exit();
}

void AppController::showMoreGames(const std::string& /*category*/, const std::string& baseURL) {
    // The pointer doubles as the open flag, so a second request neither stacks another page nor
    // notifies the game again.
    if (_moreGamesShim) return;
    // `closeMoreGames` is virtual, and a call through this member pointer reaches the override of
    // a derived controller.
    auto close = std::make_shared<InlineCommand>("Close", &AppController::closeMoreGames, this);
    _moreGamesShim = std::make_shared<MoreGamesShim>(wholeStage(_stage), std::move(close), _startup,
                                                     gameWrapper.gameId, baseURL);
    _stage.addChild(_moreGamesShim);
    notifyGame(Protocol::CONTAINER_MORE_GAMES_SHOWING);
}

void AppController::closeMoreGames() {
    if (!_moreGamesShim) return;
    // The member is cleared before the page leaves the stage, so a nested call finds it closed
    // already. The temporary keeps the page alive until the removal is done.
    std::exchange(_moreGamesShim, nullptr)->removeFromParent();
    notifyGame(Protocol::CONTAINER_MORE_GAMES_DISMISSED);
}

// The event is handed straight to the key handler and not dispatched. It therefore takes the same
// decisions as a real key press, but a key that is not consumed has no further effect.
void AppController::simulateBackButton() {
    log("Simulating Device Back Button.  Your game must set a flag in the API in order to get this event.");
    KeyboardEvent back(KeyboardEvent::kKeyDown, classic::key::kBack);
    onMainKeyDown(back);
}

void AppController::setNookContext() {
    setContext(AppContext::nookContext());
}

void AppController::setAmazonContext() {
    setContext(AppContext::amazonContext());
}

void AppController::setDesktopContext() {
    setContext(AppContext::desktopContext());
}

bool AppController::onBackDeclinedByGame() {
    textDebug("Game is not handling handling back button events.");
    Application::current().setKeepsAwake(false);
    return false;
}

void AppController::openConsole() {
    _harness.createConsole(
        {std::make_shared<InlineCommand>("Simulate Back Button", &AppController::simulateBackButton, this)});
    // The new log must be in place before the next line hands it to the host; in the other order
    // the host would keep writing to the former one.
    log = Log([this](const std::string& message, int level) { _harness.log(message, level); });
    gameWrapper.log = log;
}

// The host makes it the current one before it finds whether a game is bound to hear of it.
void AppController::setContext(std::shared_ptr<AppContext> context) {
    gameWrapper.sendPlatformToGame(std::move(context));
}

// Other commands pass without effect. The quit command goes to `onGameQuit` and not to `quitGame`,
// so that the steps of the derived controller run too.
void AppController::onGameEvent(const std::string& command) {
    if (command == Protocol::CMD_SHOW_MORE_GAMES) showMoreGames();
    if (command == Protocol::CMD_QUIT_GAME) onGameQuit();
}

void AppController::onMainKeyDown(KeyboardEvent& event) {
    if (event.keyCode() != classic::key::kBack) return;
    textDebug("Back Button Pressed:" + std::to_string(event.keyCode()));
    if (!handleBackKey()) return;
    // Reached just for a consumed key: it holds back the platform's default action for Back and
    // keeps the event from travelling on.
    event.preventDefault();
    event.stopPropagation();
}

// The order sets the priority: an open page takes the key before the game hears of it, and a
// missing game is dealt with before `apiProxy()` is dereferenced.
bool AppController::handleBackKey() {
    if (_moreGamesShim) {
        closeMoreGames();
        return true;
    }
    if (gameWrapper.apiProxy() == nullptr) return onBackWithoutGame();

    // There are three answers. An empty optional leaves the key unconsumed at once, `false` lets
    // `onBackDeclinedByGame` decide, and `true` passes the press to the game and consumes it.
    const std::optional<bool> gameHandlesIt = gameWrapper.apiProxy()->gameHandlesBackButton();
    if (!gameHandlesIt) return false;
    textDebug("API has game handles back button variable");
    if (!*gameHandlesIt) return onBackDeclinedByGame();
    textDebug("its set to true.  We tell the game back was pressed and stop propigation.");
    notifyGame(Protocol::CONTAINER_BACK_BUTTON_PRESSED);
    return true;
}

void AppController::onDeactivate() {
    // The exchange lets one pause through for each loss of focus. A repeated event finds the flag
    // false already and returns.
    if (!std::exchange(_isStageActive, false)) return;
    log("sending pause command to game");
    pauseGame();
}

void AppController::onActivate() {
    // The flag starts as true, so an activation with no deactivation before it is ignored and
    // sends no stray resume.
    if (std::exchange(_isStageActive, true)) return;
    restoreOrientation();
    if (context().wrapperTapToResume) {
        log("showing 'tap to resume' overlay");
        // The game gets no resume notice yet; that waits for the tap, which calls `activateGame`.
        _stage.addChild(_resumeOverlaySprite);
    } else {
        activateGame();
    }
}

void AppController::restoreOrientation() {
    textDebug("On resume.  Stage Orientation:" + std::string(toText(_stage.orientation())));
    const classic::StageOrientation initial = _startup.initialOrientation;
    if (_stage.orientation() == initial) return;
    textDebug("Setting Orientation to Deafult:" + std::string(toText(initial)));
    _stage.setOrientation(initial);
}

void AppController::activateGame() {
    log("sending resume commmand to game");
    // This also runs when no overlay was put up, so the removal has to accept a sprite without a
    // parent.
    _resumeOverlaySprite->removeFromParent();
    notifyGame(Protocol::CONTAINER_GAME_RESUMED);
}

}  // namespace qvgamewrapper
