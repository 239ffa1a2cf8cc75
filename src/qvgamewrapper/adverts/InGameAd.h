#pragma once

#include <memory>
#include <string>

#include "platform/net/Fetch.h"
#include "platform/runtime/Geometry.h"
#include "qvgamewrapper/Classic.h"
#include "qvgamewrapper/Log.h"

namespace qvgamewrapper {

class AdvertRotator;
struct Startup;

/// One advert box, just above the game or the picker. It is filled by the CPMStar network or from the
/// maker's advert feed, with the local advert file as the fallback.
class InGameAd {
public:
    /// In the current context of the start-up.
    InGameAd(classic::Stage& stage, const Startup& startup, std::string gameId, Log log);
    InGameAd(const InGameAd&) = delete;
    InGameAd& operator=(const InGameAd&) = delete;
    ~InGameAd() { shutdownAd(); }

    /// Under "stg" = "noScaleForced" the position is one in a design of 1024 by 600.
    void loadAndShowAd(platform::Point position);
    void showAd();
    /// A box that is hidden before its adverts have come stays hidden until `showAd`.
    void hideAd();
    void showNextAd();
    /// From here on every request, and a late reply, is ignored.
    void shutdownAd();

private:
    void fillFromNetwork();
    void loadFeed();
    void loadLocal();
    void onReply(const platform::Reply& reply);
    void onAdverts(const std::string& xml);

    classic::Stage& _stage;
    /// Whose current context gives the addresses of the adverts and opens their links.
    const Startup& _startup;
    bool _isLandscape;
    bool _useCPMstar;
    std::string _gameId;
    Log _log;

    std::shared_ptr<classic::Sprite> _adContainer;
    std::shared_ptr<AdvertRotator> _adRotator;
    platform::Fetch _fetch;
    bool _loadingLocal = false;
    bool _visible = false;
    bool _disposed = false;
};

}  // namespace qvgamewrapper
