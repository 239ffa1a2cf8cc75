#pragma once

#include <string>

namespace platform {

/// AdBuddiz's interstitial adverts.
class AdBuddizSdk {
public:
    virtual ~AdBuddizSdk() = default;

    virtual void cacheAds() = 0;
    virtual void showAd(const std::string& placement) = 0;
};

}  // namespace platform
