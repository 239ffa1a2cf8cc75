#pragma once

#include <string>

namespace qvgamewrapper {

/// The bridge to the rewards partner's reward screen and shop.
class PocketChange {
public:
    static void init(const std::string& appId);
    static void initInTestMode(const std::string& appId);
    static void showRewards();
    static void showShop();
};

}  // namespace qvgamewrapper
