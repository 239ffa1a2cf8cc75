/*
 * An abstract interface to PlayHaven, created with a token and an optional secret, then asked for
 * content by placement.
 */
#pragma once

#include <optional>
#include <string>

namespace platform {

/// PlayHaven's adverts.
class PlayHavenSdk {
public:
    virtual ~PlayHavenSdk() = default;

    virtual void create(const std::string& token, const std::optional<std::string>& secret) = 0;
    virtual void reportGameOpen() = 0;
    virtual void requestContent(const std::string& placement) = 0;
};

}  // namespace platform
