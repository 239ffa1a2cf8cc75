#include "qvgamewrapper/bridges/TinyPartnersManager.h"

#include "qvgamewrapper/PerRun.h"

namespace qvgamewrapper {

TinyPartnersManager& TinyPartnersManager::shared() {
    struct Shared : TinyPartnersManager {};
    return perRun<Shared>();
}

std::optional<TinyPartnersOffer> TinyPartnersManager::getOffer() const {
    const platform::Value result = _bridge.call("getOffer");
    if (result.isNone()) return std::nullopt;
    const bool isInteger = result == platform::Value(result.toInt()) ||
                           result == platform::Value(static_cast<double>(result.toInt()));
    return TinyPartnersOffer(isInteger ? result.toInt() : 0, _bridge);
}

bool TinyPartnersManager::offerShown(const TinyPartnersOffer& offer) const {
    return _bridge.call("offerShown", {offer.getResourceId()}).toBool();
}

}  // namespace qvgamewrapper
