#pragma once

#include <string>

namespace platform {

/// The shop of a Nook device.
class NookShopSdk {
public:
    virtual ~NookShopSdk() = default;

    virtual void showDetails(const std::string& productId) = 0;
};

}  // namespace platform
