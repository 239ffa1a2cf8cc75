#pragma once

#include "qvgamewrapper/bridges/TinyPartnersOffer.h"

namespace qvgamewrapper {

/// The bridge to the partner promotion.
class TinyPartnersManager {
public:
    /// The one manager. Making it initialises the extension.
    static TinyPartnersManager& shared();

    bool runPromotion() const { return _bridge.call("runPromotion").toBool(); }
    std::optional<TinyPartnersOffer> getOffer() const;
    bool offerShown(const TinyPartnersOffer& offer) const;

private:
    TinyPartnersManager() { _bridge.call("init"); }

    ExtensionBridge _bridge{"com.quorvane.tinypartners", "TinyPartnersExtension"};
};

}  // namespace qvgamewrapper
