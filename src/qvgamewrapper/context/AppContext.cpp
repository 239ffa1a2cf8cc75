/*
 * Sets up one context for each store or device and loads that platform's store links. A factory
 * method picks the platform code and the link handler, then adjusts the fields in which its
 * platform differs. The constructor derives the advert addresses from the platform name and starts
 * the fetch of the link list. When the reply comes, the links under the platform's own element are
 * added to the list that findDirectLink searches.
 */
#include "qvgamewrapper/context/AppContext.h"

#include <algorithm>
#include <utility>

#include <pugixml.hpp>

#include "qvgamewrapper/context/URLHandlers.h"
#include "qvgamewrapper/settings/ALSettings.h"
#include "qvgamewrapper/settings/BuildSettings.h"
#include "qvgamewrapper/startup/DebugText.h"

namespace qvgamewrapper {
namespace {

// The handler type is the only part that varies at construction; the other differences are set on
// the returned object.
template <class Handler = StandardURLHandler>
std::shared_ptr<AppContext> create(PlatformType::Code code) {
    return std::make_shared<AppContext>(code, std::make_shared<Handler>());
}

std::string amazonStoreLink() {
    // Ends in an open query parameter, so that a package id can be put straight after it.
    return BuildSettings::current().amazonStoreBaseURL + "/gp/mas/dl/android?p=";
}

}  // namespace

std::shared_ptr<AppContext> AppContext::nookContext() {
    return create<NookURLHandler>(PlatformType::NOOK);
}

std::shared_ptr<AppContext> AppContext::amazonContext() {
    auto context = create(PlatformType::AMAZON);
    context->defaultDirectLink = amazonStoreLink();
    return context;
}

std::shared_ptr<AppContext> AppContext::desktopContext() {
    auto context = create(PlatformType::DESKTOP);
    context->defaultDirectLink = amazonStoreLink();
    context->testing = true;
    return context;
}

std::shared_ptr<AppContext> AppContext::samsungContext() {
    return create(PlatformType::SAMSUNG);
}

std::shared_ptr<AppContext> AppContext::appWorldContext() {
    return create(PlatformType::APPWORLD);
}

std::shared_ptr<AppContext> AppContext::nabiContext() {
    return create<NabiURLHandler>(PlatformType::NABI);
}

std::shared_ptr<AppContext> AppContext::googlePlayContext() {
    auto context = create(PlatformType::GOOGLEPLAY);
    context->defaultDirectLink = BuildSettings::current().googlePlayBaseURL + "/store/apps/details?id=";
    // Set after the constructor has started the fetch. It still counts, because it is read only
    // when the reply is handled.
    context->_useReferrerInDirectLinks = true;
    return context;
}

std::shared_ptr<AppContext> AppContext::arkContext() {
    auto context = create(PlatformType::ARK);
    context->useMoreGames = false;
    return context;
}

std::shared_ptr<AppContext> AppContext::mobirooContext() {
    return create(PlatformType::ARK);
}

std::shared_ptr<AppContext> AppContext::snappCloudContext() {
    return create<SnappCloudURLHandler>(PlatformType::SNAPPCLOUD);
}

std::shared_ptr<AppContext> AppContext::iOSContext() {
    return create<iOSURLHandler>(PlatformType::IOS);
}

std::shared_ptr<AppContext> AppContext::meepContext() {
    return create(PlatformType::MEEP);
}

// The platform is declared first, so getPlatformName already works for the addresses below: AMAZON
// gives "ads/adverts-amazon.xml". The fetch is declared last, so every field its callback uses
// exists before it starts. The callback holds this object's address, which is why a context can't
// be copied.
AppContext::AppContext(PlatformType::Code code, std::shared_ptr<IURLHandler> handler)
    : platform(code),
      urlHandler(std::move(handler)),
      moreGamesBaseURL(BuildSettings::current().moreGamesBaseURL),
      inGameAdURL(BuildSettings::current().advertFeedBaseURL + "/selector/ads/?d=" + getPlatformName()),
      localAdURL("ads/adverts-" + getPlatformName() + ".xml"),
      _directLinksFetch({"directLinks.xml", platform::Reach::files},
                        [this](const platform::Reply& reply) { onDirectLinks(reply); }) {
    textDebug("Load Direct Links");
}

const AppPurchasePageLinks* AppContext::findDirectLink(const std::string& packageName) const {
    const auto isWanted = [&](const AppPurchasePageLinks& link) { return link.packageName == packageName; };
    const auto found = std::find_if(directLinks.begin(), directLinks.end(), isWanted);
    // The pointer leads into directLinks and may dangle once more links are added, so it should
    // not be kept across the arrival of the reply.
    return found != directLinks.end() ? &*found : nullptr;
}

void AppContext::onDirectLinks(const platform::Reply& reply) {
    // A failed fetch or an unreadable document leaves the list as it was, and lookups go on
    // finding nothing.
    if (reply.error) {
        textDebug("Error loading direct link XML.");
        return;
    }
    textDebug("links loaded");
    pugi::xml_document document;
    if (!document.load_buffer(reply.body.data(), reply.body.size())) {
        textDebug("Could not parse direct link xml data.");
        return;
    }

    const std::string name = getPlatformName();
    // The %3D is an encoded "=", which keeps "utm_source=" and the id together as the value of
    // referrer. The leading "&" relies on the listed address already having a query.
    const std::string referrer =
        _useReferrerInDirectLinks ? "&referrer=utm_source%3D" + ALSettings::applicationId() : "";
    // Several elements with the platform's name are all read, in document order. A document
    // without one adds nothing.
    for (const pugi::xml_node store : document.document_element().children(name.c_str())) {
        for (const pugi::xml_node link : store.children("link")) {
            // pugixml gives an empty text for a missing attribute, so an incomplete link is still
            // added.
            directLinks.push_back({link.attribute("name").value(), link.attribute("uri").value() + referrer});
        }
    }
}

}  // namespace qvgamewrapper
