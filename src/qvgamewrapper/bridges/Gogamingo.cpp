/*
 * Talks to the play session's extension and shows its claim-score page in a web view over the
 * stage. The page steers the game through its addresses: onLocationChanging watches for two of
 * them and closes the view or expires the session. The one object is reached through getInstance,
 * which holds the permit that the constructor demands.
 */
#include "qvgamewrapper/bridges/Gogamingo.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/classic/Stage.h"
#include "platform/webview/WebView.h"
#include "qvgamewrapper/PerRun.h"
#include "qvgamewrapper/bridges/CreationPermit.h"
#include "qvgamewrapper/settings/BuildSettings.h"
#include "qvgamewrapper/ui/StageLayout.h"

namespace qvgamewrapper {

Gogamingo& Gogamingo::getInstance() {
    // Must live through the return expression, since the object may be constructed there.
    const CreationPermit<Gogamingo> permit;
    return perRun<Gogamingo>();
}

Gogamingo::Gogamingo() {
    if (!CreationPermit<Gogamingo>::isHeld())
        throw std::logic_error("Gogamingo cannot be instantiated. Use Gogamingo.getInstance().");
}

bool Gogamingo::createSession(const std::optional<std::string>& gameId, int first, int second) const {
    // Only a boolean true counts as success; a missing extension or a failed call gives false.
    return _bridge.call("createSession", {gameId, first, second}) == platform::Value(true);
}

bool Gogamingo::sessionCreated() const {
    return _bridge.call("sessionCreated") == platform::Value(true);
}

void Gogamingo::claimScoreAIR(classic::Stage& stage) {
    const auto address = claimScoreURL();
    if (!address) return;
    // Comes after the address check, so an open page stays when there is no new address.
    removeClaimScoreView();

    _view = std::make_shared<platform::WebView>();
    _view->setViewPort(wholeStage(stage));
    _view->setStage(&stage);
    _view->loadURL(*address);
    _view->addEventListener(
        platform::LocationEvent::kLocationChanging,
        [this](const platform::LocationEvent& event) { onLocationChanging(event.location); });
}

void Gogamingo::removeClaimScoreView() {
    // Empties the member before detaching the view, so a second call finds nothing to do.
    if (const auto view = std::exchange(_view, nullptr)) view->setStage(nullptr);
}

void Gogamingo::onLocationChanging(const std::string& location) {
    const std::string& site = BuildSettings::current().gogamingoBaseURL;
    // The whole address must match; one with a query added is ignored.
    if (location == site + "/go/returnToGame") {
        removeClaimScoreView();
    } else if (location == site + "/go/sessionExpired") {
        expireSession();
    }
}

}  // namespace qvgamewrapper
