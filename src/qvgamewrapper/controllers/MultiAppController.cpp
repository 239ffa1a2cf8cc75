/*
 * Runs the cycle between the picker and the games started from it. A one-shot timer leads to
 * loading the picker module, and once loaded its content is passed to `_rules`. Whether the loader
 * is on the stage is the test for a visible picker, which the Back key and the web view depend on.
 * `showPicker` and `hidePicker` act on the same advert boxes and review flag, so a page's extras
 * return with it after a game. Each way of ending a game arrives at `onGameQuit`, which restores
 * the stage and shows the picker.
 */
#include "qvgamewrapper/controllers/MultiAppController.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "platform/modules/Loader.h"
#include "platform/runtime/Text.h"
#include "qvgamewrapper/apis/QVGameDataAPI.h"
#include "qvgamewrapper/bridges/WrapperTools.h"
#include "qvgamewrapper/context/AppContext.h"
#include "qvgamewrapper/picker/FileStorage.h"
#include "qvgamewrapper/settings/ALSettings.h"
#include "qvgamewrapper/startup/CurrentURLHandler.h"
#include "qvgamewrapper/startup/DebugText.h"
#include "qvgamewrapper/ui/StageLayout.h"

namespace qvgamewrapper {
namespace {

constexpr std::chrono::milliseconds kPickerDelay{500};

std::string toText(const platform::Rect& rect) {
    using platform::numberToText;
    return "(x=" + numberToText(rect.x) + ", y=" + numberToText(rect.y) + ", w=" + numberToText(rect.width) +
           ", h=" + numberToText(rect.height) + ")";
}

}  // namespace

// The picker is not loaded here but when the timer fires. `_pickerScaleMode` starts with the
// stage's present mode, so a quit before the picker has loaded still has a valid mode to restore.
MultiAppController::MultiAppController(classic::Stage& stage, Startup& startup)
    : AppController(stage, startup),
      _waitTimer(kPickerDelay, platform::Timer::Mode::once, [this] { onWaitComplete(); }),
      _comboPickerLoader(std::make_shared<platform::Loader>(platform::Loader::Content::pictureOrArtwork)),
      _pickerScaleMode(stage.scaleMode()) {
    textDebug("starting wait timer");
    _waitTimer.start();
}

void MultiAppController::showPicker() {
    log("showing picker");
    // Index 0 places the picker beneath whatever else is on the stage.
    _stage.addChildAt(_comboPickerLoader, 0);
    // The boxes move on to their next advert before they are made visible again.
    onShowNextAd();
    for (const AdvertBox& advert : _advertBoxes) advert.box->showAd();
    // The flag is raised only in `onShowWebView`, which also makes sure that the view exists, so
    // the pointer needs no test of its own.
    if (_showingReview) _webViewReview->show();
}

// The boxes and the flag are kept, not cleared, because `showPicker` needs them to bring the same
// page back.
void MultiAppController::hidePicker() {
    log("hiding picker");
    _comboPickerLoader->removeFromParent();
    for (const AdvertBox& advert : _advertBoxes) advert.box->hideAd();
    if (_showingReview) _webViewReview->hide();
}

void MultiAppController::showMoreGames(const std::string& category, const std::string& baseURL) {
    // A web view lies over everything, and would cover the page.
    if (_showingReview) _webViewReview->hide();
    AppController::showMoreGames(category, baseURL);
}

void MultiAppController::closeMoreGames() {
    // The view returns only over the picker. If the page was opened from within a game, it stays
    // hidden so as not to cover the game.
    if (isPickerShown() && _showingReview) _webViewReview->show();
    AppController::closeMoreGames();
}

void MultiAppController::showPocketChangeShop() const {
    if (_startup.services.pocketChangeActive) WrapperTools::showPocketChangeShop();
}

void MultiAppController::onOpenAppPurchasePage(const std::string& packageName) {
    textDebug("open app purchase:" + packageName);
    // This copy of the shared pointer keeps the context, and with it the link found inside, alive
    // even if the current context is replaced while the URL is handled.
    const std::shared_ptr<AppContext> context = _startup.context;
    if (const AppPurchasePageLinks* link = context->findDirectLink(packageName)) {
        QVGameDataAPI::logStat(QVGameDataAPI::STAT_OPEN_APP_PURCHASE_PAGE, packageName);
        context->urlHandler->handleURL(SimpleURL::parseString(link->url));
    } else {
        log("Unable to determine link URL when trying to open app purchase page for: " + packageName);
    }
}

void MultiAppController::onShowAd(const classic::DisplayObject& place, const std::string& advertGameId) {
    const auto isThere = [&](const AdvertBox& advert) { return advert.place == &place; };
    if (std::any_of(_advertBoxes.begin(), _advertBoxes.end(), isThere)) return;
    _advertBoxes.push_back({&place, std::make_unique<InGameAd>(_stage, _startup, advertGameId, log)});
    _advertBoxes.back().box->loadAndShowAd({std::round(place.x()), std::round(place.y())});
}

void MultiAppController::onShowNextAd() {
    for (const AdvertBox& advert : _advertBoxes) advert.box->showNextAd();
}

void MultiAppController::onShowWebView(const platform::Rect& rectangle, const std::string& address) {
    log("showing web view:" + toText(rectangle));
    _showingReview = true;
    // `clearItems` hides the view without destroying it, so a later page finds it here and shows
    // it again.
    if (_webViewReview) {
        _webViewReview->show();
    } else {
        _webViewReview = std::make_unique<WebViewReviews>(
            _stage, rectangle, std::make_shared<CurrentURLHandler>(_startup), address);
    }
}

void MultiAppController::clearItems() {
    shutDownAd();
    // Lowering the flag as it is tested makes a second call harmless, and keeps `showPicker` from
    // reviving the view of a page that has gone.
    if (std::exchange(_showingReview, false)) _webViewReview->hide();
}

void MultiAppController::onWaitComplete() {
    // The listener is attached before `load`, so that the completion cannot be missed.
    _comboPickerLoader->addEventListener(platform::Loader::kComplete, [this] { onComboPickerLoaded(); });
    _comboPickerLoader->setScaleX(ALSettings::getNumber("cox", 1));
    _comboPickerLoader->setScaleY(ALSettings::getNumber("coy", 1));
    // From here on `isPickerShown` is true, even though the module has yet to load.
    _stage.addChildAt(_comboPickerLoader, 0);

    const std::string address = FileStorage::getFilePath("combopicker.module");
    textDebug("loading picker: " + address);
    _comboPickerLoader->load({address, platform::Reach::files});
}

void MultiAppController::onComboPickerLoaded() {
    if (isFixedSizeStage(_stage)) {
        placeOnFixedSizeStage(*_comboPickerLoader, _stage, _startup, true);
    } else {
        _stage.setScaleMode(classic::StageScaleMode::exactFit);
    }
    // Taken after the branch above, since either way may have changed the mode. `onGameQuit` puts
    // this value back in case a game set another.
    _pickerScaleMode = _stage.scaleMode();
    _rules.apply(_comboPickerLoader->content());
}

bool MultiAppController::isPickerShown() const {
    return _comboPickerLoader->stage() != nullptr;
}

// The game is shut down first, so that it can no longer act on the stage when the scale mode is
// restored and the picker returns.
void MultiAppController::onGameQuit() {
    quitGame();
    _stage.setScaleMode(_pickerScaleMode);
    if (_startup.services.pocketChangeActive) WrapperTools::showPocketChangeRewards();
    showPicker();
}

// Returns true, unlike the base version: the key ends the game and the app stays open at the
// picker.
bool MultiAppController::onBackDeclinedByGame() {
    textDebug("Game is not handling handling back button so we default to normal behaviour.");
    endPickedGame();
    return true;
}

// With the picker on the stage the key is left unconsumed. Otherwise a game without a bound API is
// in front, and it is ended as any other.
bool MultiAppController::onBackWithoutGame() {
    if (isPickerShown()) return false;
    endPickedGame();
    return true;
}

// Only the Back key comes this way. A quit command from the game, or a pause during the splash,
// calls `onGameQuit` directly and skips the unload.
void MultiAppController::endPickedGame() {
    QVGameDataAPI::unloadComboGame();
    onGameQuit();
}

}  // namespace qvgamewrapper
