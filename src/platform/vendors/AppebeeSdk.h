/*
 * An abstract interface for Appebee's adverts, each shown by an id and a size code.
 */
#pragma once

#include <string>

namespace platform {

/// Appebee's adverts.
class AppebeeSdk {
public:
    static constexpr int kFullScreen = 4;

    virtual ~AppebeeSdk() = default;

    virtual void enableLogging() = 0;
    virtual void showAd(const std::string& id, int sizeCode) = 0;
};

}  // namespace platform
