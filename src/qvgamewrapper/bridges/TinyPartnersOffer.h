#pragma once

#include "qvgamewrapper/bridges/ExtensionBridge.h"

namespace qvgamewrapper {

/// One offer of the partner promotion; only the manager makes them. A text is absent when the extension
/// gives no result.
class TinyPartnersOffer {
public:
    int getResourceId() const { return _resourceId; }
    std::optional<std::string> getAppName() const { return ask("getOfferAppName"); }
    std::optional<std::string> getAppBundle() const { return ask("getOfferAppBundle"); }
    std::optional<std::string> getTitleText() const { return ask("getOfferTitleText"); }
    std::optional<std::string> getOfferURL() const { return ask("getOfferURL"); }
    std::optional<std::string> getBodyText() const { return ask("getOfferBodyText"); }

private:
    friend class TinyPartnersManager;

    TinyPartnersOffer(int resourceId, ExtensionBridge bridge)
        : _resourceId(resourceId), _bridge(std::move(bridge)) {}

    std::optional<std::string> ask(std::string_view name) const {
        return _bridge.call(name, {_resourceId}).to<std::optional<std::string>>();
    }

    int _resourceId;
    ExtensionBridge _bridge;
};

}  // namespace qvgamewrapper
