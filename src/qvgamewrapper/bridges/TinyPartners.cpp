/*
 * Fetches the partner's offer from the shared manager, reports it as shown and opens its link in
 * the browser. The offer is kept between the two steps, so executeOffer uses the one that
 * showOffer fetched.
 */
#include "qvgamewrapper/bridges/TinyPartners.h"

#include <string>

#include "platform/net/Browser.h"
#include "qvgamewrapper/bridges/TinyPartnersManager.h"
#include "qvgamewrapper/settings/BuildSettings.h"
#include "qvgamewrapper/startup/DebugText.h"

namespace qvgamewrapper {

TinyPartners::TinyPartners() {
    textDebug("Creating Tiny Manager");
    // Called for its effect alone: the first use creates the manager, which starts the extension.
    TinyPartnersManager::shared();
}

void TinyPartners::showOffer() {
    _offer = TinyPartnersManager::shared().getOffer();
    textDebug("showOfferCalled");
    if (_offer) {
        TinyPartnersManager::shared().offerShown(*_offer);
    } else {
        textDebug("but its null...");
    }
}

void TinyPartners::executeOffer() {
    // Covers a call without a prior offer; one more request is made before settling for the store
    // page.
    if (!_offer) _offer = TinyPartnersManager::shared().getOffer();
    std::string link =
        BuildSettings::current().partnerStoreBaseURL + "/store/apps/details?id=com.tinyco.village";
    if (_offer) {
        textDebug("executeOfferCalled and we got a real url!");
        // An offer without an address also falls back to the store page.
        link = _offer->getOfferURL().value_or(link);
    } else {
        textDebug("executeOfferCalled, its null so we use the default.");
    }
    textDebug("URL to open:" + link);
    platform::openInBrowser(link);
}

}  // namespace qvgamewrapper
