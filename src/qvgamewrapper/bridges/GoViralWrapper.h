#pragma once

#include <memory>
#include <string>

#include "platform/vendors/SocialSdk.h"

namespace qvgamewrapper {

/// Lets a game invite the player's Facebook friends and post on the wall. Either action first logs the
/// player in if need be, and then runs by itself. Start-up's services hold the one there is.
class GoViralWrapper {
public:
    GoViralWrapper();
    GoViralWrapper(const GoViralWrapper&) = delete;
    GoViralWrapper& operator=(const GoViralWrapper&) = delete;

    /// Whether the device has the SDK.
    bool ready() const { return _sdk != nullptr; }
    void login();
    void inviteFriend();
    void postOnWall();

private:
    using Action = void (GoViralWrapper::*)();

    /// Whether the action can run now; if not, it waits for the login.
    bool mayRun(Action action);
    void onLoggedIn();
    void onFacebookEvent(platform::SocialSdk::Outcome outcome, const std::string& type);

    std::shared_ptr<platform::SocialSdk> _sdk;
    bool _userLoggedIn = false;
    Action _nextAction = nullptr;
};

}  // namespace qvgamewrapper
