#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "qvgamewrapper/bridges/ExtensionBridge.h"

namespace qvgamewrapper {

/// One offer of the partner promotion. A text is absent when the extension gives no result.
class TinyPartnersOffer {
public:
    /// Throws std::logic_error unless the manager is the caller.
    TinyPartnersOffer(int resourceId, ExtensionBridge bridge);

    int getResourceId() const { return _resourceId; }
    std::optional<std::string> getAppName() const { return ask("getOfferAppName"); }
    std::optional<std::string> getAppBundle() const { return ask("getOfferAppBundle"); }
    std::optional<std::string> getTitleText() const { return ask("getOfferTitleText"); }
    std::optional<std::string> getOfferURL() const { return ask("getOfferURL"); }
    std::optional<std::string> getBodyText() const { return ask("getOfferBodyText"); }

private:
    std::optional<std::string> ask(std::string_view name) const;

    int _resourceId;
    ExtensionBridge _bridge;
};

}  // namespace qvgamewrapper
