#pragma once

#include <string>

#include "platform/runtime/Callback.h"

namespace platform {

/// AdMob's adverts.
class AdMobSdk {
public:
    virtual ~AdMobSdk() = default;

    virtual void init(const std::string& unitId) = 0;
    virtual void onFailedReceiveAd(Callback<void()> handler) = 0;
    /// Shows an advert of the medium-rectangle size in the middle of the screen.
    virtual void showCentredMediumRectangle() = 0;
};

}  // namespace platform
