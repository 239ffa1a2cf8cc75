#pragma once

#include <optional>
#include <string>

namespace qvgamewrapper {

/// The bridge to Chartboost's interstitial adverts and its more-apps page.
class ChartBoost {
public:
    static void initialize(const std::string& appId, const std::optional<std::string>& appSignature);
    static void showInterstitial(const std::string& location = "");
    static void showMoreApps();
};

}  // namespace qvgamewrapper
