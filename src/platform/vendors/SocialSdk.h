#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/Callback.h"

namespace platform {

/// Logging in to Facebook, inviting friends and posting on the wall.
class SocialSdk {
public:
    enum class Outcome : std::uint8_t {
        dialogCancelled,
        dialogFailed,
        dialogFinished,
        loggedIn,
        loggedOut,
        loginCancelled,
        loginFailed,
        requestFailed,
        requestResponse,
    };

    struct Post {
        std::string name;
        std::string caption;
        std::string shortTitle;
        std::string description;
        std::string link;
        std::string picture;
    };

    virtual ~SocialSdk() = default;

    virtual void create() = 0;
    virtual void initFacebook(const std::string& appId, const std::string& suffix) = 0;
    /// The handler is given the name that the SDK has for the event.
    virtual void subscribe(Outcome outcome, Callback<void(const std::string& type)> handler) = 0;
    virtual bool isAuthenticated() = 0;
    virtual void authenticate(const std::string& readPermissions, const std::string& publishPermissions) = 0;
    virtual void showRequestDialog(const std::string& message, const std::string& title) = 0;
    virtual void showFeedDialog(const Post& post) = 0;
};

}  // namespace platform
