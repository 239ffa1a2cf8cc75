#pragma once

#include <functional>
#include <string>

#include "platform/runtime/EventDispatcher.h"

namespace qvgamewrapper {

/// The bridge to Amazon Insights: A/B variations and custom events.
class AmazonInsightsExtension {
public:
    using StatusCallback = std::function<void(const std::string& code, const std::string& level)>;

    /// From now on each status event reaches the status callback and then the event handler.
    static void initialize(const std::string& first, const std::string& second);
    static void loadVariations(const std::string& name);
    static bool isVariationLoaded(const std::string& name);
    /// The fallback when the extension gives no result.
    static std::string getVariationVariable(const std::string& name, const std::string& variable,
                                            const std::string& fallback = "");
    static void recordCustomEvent(const std::string& name);

    static void setStatusCallback(StatusCallback callback);
    static platform::EventDispatcher& eventHandler();
};

}  // namespace qvgamewrapper
