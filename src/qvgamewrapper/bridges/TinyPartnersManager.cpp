/*
 * Keeps the one link to the partner extension and turns its answers into offers. Construction is
 * guarded by a permit, which shared() holds for the manager and getOffer() for each offer.
 */
#include "qvgamewrapper/bridges/TinyPartnersManager.h"

#include <optional>
#include <stdexcept>

#include "qvgamewrapper/PerRun.h"
#include "qvgamewrapper/bridges/CreationPermit.h"

namespace qvgamewrapper {

TinyPartnersManager& TinyPartnersManager::shared() {
    const CreationPermit<TinyPartnersManager> permit;
    return perRun<TinyPartnersManager>();
}

bool TinyPartnersManager::canInitChildren() {
    return CreationPermit<TinyPartnersManager>::isHeld();
}

TinyPartnersManager::TinyPartnersManager() {
    if (!canInitChildren())
        throw std::logic_error(
            "TinyPartnersManager cannot be instantiated. Use TinyPartnersManager.shared().");
    _bridge.call("init");
}

std::optional<TinyPartnersOffer> TinyPartnersManager::getOffer() const {
    const platform::Value result = _bridge.call("getOffer");
    // No extension, a failed call and an answer of none all end here as no offer.
    if (result.isNone()) return std::nullopt;
    // Accepts whole numbers in either form: 7 and 7.0 give id 7, while 7.5 equals neither and
    // gives id 0.
    const bool isInteger = result == platform::Value(result.toInt()) ||
                           result == platform::Value(static_cast<double>(result.toInt()));
    // Makes canInitChildren() true while the offer is constructed.
    const CreationPermit<TinyPartnersManager> permit;
    return TinyPartnersOffer(isInteger ? result.toInt() : 0, _bridge);
}

bool TinyPartnersManager::offerShown(const TinyPartnersOffer& offer) const {
    return _bridge.call("offerShown", {offer.getResourceId()}).toBool();
}

}  // namespace qvgamewrapper
