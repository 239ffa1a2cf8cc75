#pragma once

#include <optional>

#include "qvgamewrapper/bridges/TinyPartnersOffer.h"

namespace qvgamewrapper {

/// The bridge to the partner promotion.
class TinyPartnersManager {
public:
    /// The one manager. Making it initialises the extension.
    static TinyPartnersManager& shared();
    /// True only while this class is making its manager or an offer.
    static bool canInitChildren();

    /// Throws std::logic_error unless `shared` is the caller.
    TinyPartnersManager();

    bool runPromotion() const { return _bridge.call("runPromotion").toBool(); }
    std::optional<TinyPartnersOffer> getOffer() const;
    bool offerShown(const TinyPartnersOffer& offer) const;

private:
    ExtensionBridge _bridge{"com.quorvane.tinypartners", "TinyPartnersExtension"};
};

}  // namespace qvgamewrapper
