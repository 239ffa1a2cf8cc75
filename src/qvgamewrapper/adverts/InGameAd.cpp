/*
 * Places an advert above the game from one of three sources: the CPMStar network, a server's XML
 * feed or a local feed. `loadAndShowAd` builds a scaled container and picks the source. A feed's
 * reply arrives later in `onReply`, and `onAdverts` turns it into a rotator inside that container.
 * A server feed that cannot be loaded, or lists no adverts, gives way to the local one. `_visible`
 * carries a show or hide request across the wait.
 */
#include "qvgamewrapper/adverts/InGameAd.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "platform/vendors/CpmStarSdk.h"
#include "platform/vendors/Vendors.h"
#include "qvgamewrapper/adverts/AdvertRotator.h"
#include "qvgamewrapper/apis/QVGameDataAPI.h"
#include "qvgamewrapper/context/AppContext.h"
#include "qvgamewrapper/settings/ALSettings.h"
#include "qvgamewrapper/settings/BuildSettings.h"
#include "qvgamewrapper/startup/CurrentURLHandler.h"
#include "qvgamewrapper/startup/Startup.h"
#include "qvgamewrapper/ui/StageLayout.h"

namespace qvgamewrapper {
namespace {

/// Directly above the game or the picker.
constexpr int kStageIndex = 1;

// Every advert fetches a picture at once, so a feed may not be arbitrarily long.
constexpr std::size_t kMaxFeedBytes = std::size_t{256} << 10;
constexpr std::size_t kMaxAdverts = 32;

/// Nothing when the text is not XML.
std::optional<std::vector<Advert::Description>> parseAdverts(const std::string& xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
    std::vector<Advert::Description> adverts;
    // The root element's name does not matter. An attribute that is absent comes out as an empty
    // string, so the entry is still kept.
    for (const pugi::xml_node advert : document.document_element().children("advert")) {
        adverts.push_back({advert.attribute("id").value(), advert.attribute("imageUrl").value(),
                           advert.attribute("link").value()});
        if (adverts.size() == kMaxAdverts) break;
    }
    return adverts;
}

}  // namespace

// Orientation and the choice of network are settled here, so the stage must have been measured
// before this is built.
InGameAd::InGameAd(classic::Stage& stage, const Startup& startup, std::string gameId, Log log)
    : _stage(stage),
      _startup(startup),
      _isLandscape(startup.isLandscape()),
      _useCPMstar(startup.services.useCPMstar),
      _gameId(std::move(gameId)),
      _log(std::move(log)) {}

void InGameAd::loadAndShowAd(platform::Point position) {
    if (_disposed) return;
    const platform::Point scale = forcedScale(_stage, _isLandscape);
    _adContainer = std::make_shared<classic::Sprite>();
    // The position is scaled along with the container: at a scale of 2 by 1.5, the point (10, 20)
    // becomes (20, 30).
    _adContainer->setPosition({position.x * scale.x, position.y * scale.y});
    _adContainer->setScaleX(scale.x);
    _adContainer->setScaleY(scale.y);
    // Set before loading starts, so that a `hideAd` during the wait still counts when the feed
    // arrives.
    _visible = true;

    if (_useCPMstar) {
        fillFromNetwork();
    } else if (_startup.context->useMoreGames) {
        loadFeed();
    } else {
        _log("loading:" + _startup.context->localAdURL);
        loadLocal();
    }
}

void InGameAd::showAd() {
    _visible = true;
    if (!_adContainer) return;
    _log("showingAd");
    _stage.addChildAt(_adContainer, kStageIndex);
}

void InGameAd::hideAd() {
    _visible = false;
    if (!_adContainer) return;
    _log("hidingAd");
    _adContainer->removeFromParent();
}

void InGameAd::showNextAd() {
    if (_adRotator) _adRotator->nextAdvert();
}

void InGameAd::shutdownAd() {
    if (!_adContainer) return;
    _disposed = true;
    _fetch = {};
    // The member is nulled before the sprite is detached, so later calls to show or hide find no
    // container and do not touch the stage.
    std::exchange(_adContainer, nullptr)->removeFromParent();
    if (_adRotator) std::exchange(_adRotator, nullptr)->dispose();
}

void InGameAd::fillFromNetwork() {
    const auto& network = platform::Vendors::current().cpmStar;
    if (!network) return;
    const BuildSettings& settings = BuildSettings::current();
    _adContainer->addChild(
        network->loadAd(_stage, *_adContainer, settings.cpmStarFirstId, settings.cpmStarSecondId));
    _stage.addChildAt(_adContainer, kStageIndex);
}

void InGameAd::loadFeed() {
    // The address must already hold a query, as the game is appended with `&`. The `ovr` setting,
    // where present, replaces the game's own id.
    const std::string address =
        _startup.context->inGameAdURL + "&g=" + ALSettings::getSetting("ovr").value_or(_gameId);
    _fetch = platform::Fetch({.address = address, .maxBytes = kMaxFeedBytes},
                             [this](const platform::Reply& reply) { onReply(reply); });
}

void InGameAd::loadLocal() {
    // Marks the last resort: if this load fails too, `onReply` stops instead of trying again.
    _loadingLocal = true;
    _fetch = platform::Fetch({_startup.context->localAdURL, platform::Reach::files},
                             [this](const platform::Reply& reply) { onReply(reply); });
}

void InGameAd::onReply(const platform::Reply& reply) {
    if (!reply.error) {
        onAdverts(reply.body);
    } else if (!_loadingLocal) {
        _log("[ERROR] could not load ad from server. We will load local version.:" + *reply.error);
        loadLocal();
    }
}

void InGameAd::onAdverts(const std::string& xml) {
    _log("Ad Loaded successfully.");
    const auto adverts = parseAdverts(xml);
    if (!adverts) return;
    // `AdvertRotator` needs at least one description, so an empty list never reaches it. An empty
    // server feed leads to the local one; an empty local feed ends with no advert.
    if (adverts->empty()) {
        if (!_loadingLocal) loadLocal();
        return;
    }

    _log("Creating ad rotator..");
    _adRotator = std::make_shared<AdvertRotator>(*adverts, std::make_shared<CurrentURLHandler>(_startup));
    _adContainer->addChild(_adRotator);
    QVGameDataAPI::logStat(QVGameDataAPI::STAT_ADVERT_VIEW);
    // If the advert was hidden meanwhile, the filled container stays off the stage until `showAd`.
    if (_visible) showAd();
}

}  // namespace qvgamewrapper
