/*
 * Runs Facebook actions behind a login. An action asks mayRun first; when the player is not logged
 * in, the action is remembered, login starts, and onLoggedIn calls it again once the SDK reports
 * success. Without the SDK each public action ends early.
 */
#include "qvgamewrapper/bridges/GoViralWrapper.h"

#include <array>
#include <string>

#include "platform/vendors/Vendors.h"
#include "qvgamewrapper/settings/BuildSettings.h"
#include "qvgamewrapper/startup/DebugText.h"

namespace qvgamewrapper {
namespace {

using Outcome = platform::SocialSdk::Outcome;

constexpr std::array kOutcomes{Outcome::dialogCancelled, Outcome::dialogFailed,  Outcome::dialogFinished,
                               Outcome::loggedIn,        Outcome::loggedOut,     Outcome::loginCancelled,
                               Outcome::loginFailed,     Outcome::requestFailed, Outcome::requestResponse};

}  // namespace

GoViralWrapper::GoViralWrapper() : _sdk(platform::Vendors::current().social) {
    if (!ready()) {
        textDebug("GoViral only works on mobile!");
        return;
    }
    textDebug("GoViral created!");
    _sdk->create();
    _sdk->initFacebook(BuildSettings::current().facebookAppId, "");
    for (const Outcome outcome : kOutcomes) {
        // The handler keeps a bare pointer to this object, which therefore must stay at its
        // address; the class cannot be copied.
        _sdk->subscribe(outcome,
                        [this, outcome](const std::string& type) { onFacebookEvent(outcome, type); });
    }
}

void GoViralWrapper::login() {
    if (!ready()) {
        textDebug("GoViral not ready!");
    } else if (!_sdk->isAuthenticated()) {
        textDebug("Not authenticated, calling authenticate.!");
        _sdk->authenticate("user_likes", "publish_actions,publish_stream");
    } else {
        textDebug("Already Authenticated!");
        // With a session already open no login is started, so the waiting action is released here
        // directly.
        onLoggedIn();
    }
}

void GoViralWrapper::inviteFriend() {
    textDebug("Invite friend called");
    if (!mayRun(&GoViralWrapper::inviteFriend)) return;
    const BuildSettings& settings = BuildSettings::current();
    _sdk->showRequestDialog(settings.invitationMessage, settings.invitationTitle);
}

void GoViralWrapper::postOnWall() {
    textDebug("Post on wall called");
    if (mayRun(&GoViralWrapper::postOnWall)) _sdk->showFeedDialog(BuildSettings::current().post);
}

bool GoViralWrapper::mayRun(Action action) {
    if (!ready()) return false;
    if (_userLoggedIn) return true;
    _nextAction = action;
    login();
    // False even if login() has just succeeded at once, because onLoggedIn has then already run
    // the action; true would show its dialog twice.
    return false;
}

void GoViralWrapper::onLoggedIn() {
    // Must precede the action, whose own mayRun check would otherwise send it back to login
    // without end.
    _userLoggedIn = true;
    if (_nextAction != nullptr) (this->*_nextAction)();
}

void GoViralWrapper::onFacebookEvent(Outcome outcome, const std::string& type) {
    textDebug("Facebook event:" + type);
    // The flag check keeps a repeated login event from running the action again.
    if (outcome == Outcome::loggedIn && !_userLoggedIn) onLoggedIn();
    if (outcome == Outcome::loggedOut) _userLoggedIn = false;
}

}  // namespace qvgamewrapper
