/*
 * Builds the page's address when constructed, but loads nothing until the page is added to the
 * stage. It then shows either a web view or a bundled picture, depending on the context and the
 * setting "loc". The web view stays off the stage until its load completes, so the page's own text
 * shows in the meantime. Each address change in the view is examined: it may close the page, go
 * on, or be handed to the context's URL handler. Removal from the stage lets go of the view.
 */
#include "qvgamewrapper/ui/MoreGamesShim.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/classic/MouseEvent.h"
#include "platform/classic/Stage.h"
#include "platform/modules/Loader.h"
#include "platform/runtime/Text.h"
#include "platform/webview/WebView.h"
#include "qvgamewrapper/apis/QVGameDataAPI.h"
#include "qvgamewrapper/context/AppContext.h"
#include "qvgamewrapper/settings/ALSettings.h"
#include "qvgamewrapper/startup/DebugText.h"
#include "qvgamewrapper/startup/Startup.h"
#include "qvgamewrapper/ui/StageLayout.h"

namespace qvgamewrapper {
namespace {

// Kept in lower case, because a location is put in lower case before it is compared with them.
constexpr std::array<std::string_view, 3> kCloseSignals{"http://wrapper.close", "http://wrapper.close/",
                                                        "wrapper://close/"};

}  // namespace

// The order of the members matters: createUrl reads _gameId, so _gameId has to be declared, and
// thus initialised, before _remoteURL. The address comes from the context current now and is not
// rebuilt after a context switch.
MoreGamesShim::MoreGamesShim(const platform::Rect& rectangle, std::shared_ptr<ICommand> closeCommand,
                             const Startup& startup, const std::optional<std::string>& gameId,
                             const std::string& baseURL)
    : TextPage(rectangle, startup.pageOffset()),
      _closeCommand(std::move(closeCommand)),
      _startup(startup),
      _isLandscape(startup.isLandscape()),
      _gameId(gameId.value_or(ALSettings::applicationId())),
      _remoteURL(createUrl(*startup.context, baseURL)) {
    textDebug("MoreGames URL: " + _remoteURL);
    // Loading waits for this event because both ways of opening use stage().
    addEventListener(kAddedToStage, [this] { open(); });
    addEventListener(kRemovedFromStage, [this] { dispose(); });
}

void MoreGamesShim::dispose() {
    // The member is emptied before the view is detached, so a second call finds null and does
    // nothing.
    if (const auto view = std::exchange(_webView, nullptr)) view->setStage(nullptr);
}

// With base "B", platform name "P", game id "G" and developer "D" the result is "B/v/2/P/G/D/". A
// missing or "default" developer drops that part and gives "B/v/2/P/G/".
std::string MoreGamesShim::createUrl(const AppContext& context, const std::string& baseURL) const {
    std::string url = baseURL.empty() ? context.moreGamesBaseURL : baseURL;
    url += "/v/" + std::to_string(VERSION) + "/" + context.getPlatformName();
    // The setting "ovr" takes precedence even over a game id that the caller passed in.
    url += "/" + ALSettings::getSetting("ovr").value_or(_gameId);
    if (context.developer && *context.developer != "default") url += "/" + *context.developer;
    return url + "/";
}

void MoreGamesShim::open() {
    if (_startup.context->useMoreGames && !ALSettings::isOn("loc")) {
        loadWebPage();
    } else {
        showPicture();
    }
    // Counted for the picture as well as for the web page, and without waiting for either to load.
    QVGameDataAPI::logStat(QVGameDataAPI::STAT_MOREGAMES_OPEN);
}

void MoreGamesShim::showPicture() {
    const auto picture = std::make_shared<platform::Loader>(platform::Loader::Content::picture);
    // The factors are 1 by 1 unless "stg" is "noScaleForced", so otherwise the picture keeps its
    // own size.
    const platform::Point scale = forcedScale(*stage(), _isLandscape);
    picture->setScaleX(scale.x);
    picture->setScaleY(scale.y);
    picture->addEventListener(classic::MouseEvent::kClick, [this] { close(); });
    picture->load({_isLandscape ? "moregamesL.jpg" : "moregamesP.jpg", platform::Reach::files});
    addChild(picture);
}

void MoreGamesShim::loadWebPage() {
    using platform::LocationEvent;
    _webView = std::make_shared<platform::WebView>();
    _webView->setViewPort(area());
    _webView->addEventListener(platform::ErrorEvent::kLoadError, [this] { onLoadError(); });
    _webView->addEventListener(platform::WebView::kComplete, [this] {
        // A load that failed may still report completion; the check keeps the view from covering
        // the error text.
        if (!_hadError) _webView->setStage(stage());
    });
    _webView->addEventListener(LocationEvent::kLocationChanging,
                               [this](LocationEvent& event) { onLocationChanging(event, event.location); });
    setText("Loading...");
    _webView->loadURL(_remoteURL);
}

void MoreGamesShim::onLoadError() {
    // Only the first error is handled. Without this, each further one would add another click
    // listener, and one click would run the close command several times.
    if (std::exchange(_hadError, true)) return;
    _webView->setStage(nullptr);
    setText(
        "This feature requires an internet connection.\nPlease use your back button to return to the game.");
    // Added only after a failure, so a click on the page while it is loading does not close it.
    addEventListener(classic::MouseEvent::kClick, [this] { close(); });
}

void MoreGamesShim::onLocationChanging(platform::Event& event, const std::string& location) {
    if (std::count(kCloseSignals.begin(), kCloseSignals.end(), platform::toLower(location)) != 0) {
        event.preventDefault();
        close();
    } else if (location != _remoteURL) {
        event.preventDefault();
        // Holding the context keeps it and its handler alive through the call, even if opening the
        // link switches contexts.
        const std::shared_ptr<AppContext> context = _startup.context;
        context->urlHandler->handleURL(SimpleURL::parseString(location));
    }
}

void MoreGamesShim::close() {
    const auto held = shared_from_this();  // the command makes the owner let go of this page
    _closeCommand->execute();
}

}  // namespace qvgamewrapper
