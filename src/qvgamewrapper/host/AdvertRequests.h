#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "qvgamewrapper/adverts/InGameAd.h"

namespace qvgamewrapper {

class GameWrapper;
class OutsideServices;

/// What the host does when the game asks for an advert or a rewards screen.
class AdvertRequests {
public:
    explicit AdvertRequests(GameWrapper& host) : _host(host) {}

    /// An interstitial: a placeholder on the desktop and on Nook, elsewhere the first network's whose turn it
    /// is.
    void showAdvertisement(const std::string& placement);
    void chartBoostShowInterstitial(const std::string& location);
    void chartBoostShowMoreApps() const;

    /// Replaces the advert box by a new one, at a position in the game's coordinates.
    void showAd(platform::Point position);
    void showNextAd();
    /// Ends the advert box and hides the rewards overlay.
    void removeAd();
    /// Ends the advert box alone.
    void shutdownAd() { _inGameAd.reset(); }

    void showRewardScreen();
    void showShopScreen();
    void showMorePocketChangeGames();

private:
    void showInterstitialWithAd();
    void showRewardsOverlay(const std::string& position);
    bool hasNoRewardsPartner() const;
    const OutsideServices& services() const;

    GameWrapper& _host;
    std::unique_ptr<InGameAd> _inGameAd;
    std::shared_ptr<classic::Sprite> _pcOverlay;
    std::int64_t _lastAdShownMs = -50'000;
};

}  // namespace qvgamewrapper
