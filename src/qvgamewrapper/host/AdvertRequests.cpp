#include "qvgamewrapper/host/AdvertRequests.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Text.h"
#include "qvgamewrapper/adverts/InterstitialChain.h"
#include "qvgamewrapper/adverts/Placeholders.h"
#include "qvgamewrapper/adverts/PocketChangeOverlay.h"
#include "qvgamewrapper/bridges/ChartBoost.h"
#include "qvgamewrapper/bridges/PocketChange.h"
#include "qvgamewrapper/context/AppContext.h"
#include "qvgamewrapper/controllers/AppController.h"
#include "qvgamewrapper/settings/ALSettings.h"
#include "qvgamewrapper/settings/BuildSettings.h"
#include "qvgamewrapper/startup/DebugText.h"
#include "qvgamewrapper/startup/Startup.h"

namespace qvgamewrapper {
namespace {

constexpr std::int64_t kInterstitialPauseMs = 45'000;

// The offset is rounded with halves going up, so 2.5 counts as 3 and -2.5 as -2. A position of 10
// with an offset of 2.5 lands at 13.
double stageCoordinate(double inGame, double gameOffset) {
    return platform::toInt32(inGame) + std::floor(gameOffset + 0.5);
}

// A missing entry and one that parses to NaN both count as 0, so a setting of "12" means x = 12
// and y = 0.
double numberAt(const std::vector<std::string>& texts, std::size_t index) {
    const double number = index < texts.size() ? platform::textToNumber(texts[index]) : 0;
    return std::isnan(number) ? 0 : number;
}

}  // namespace

void AdvertRequests::showAdvertisement(const std::string& placement) {
    textDebug("show advertisement:" + placement);
    _host.log("Showing 3rd Party Ad");
    const PlatformType::Code code = _host.context()->platform;
    if (code == PlatformType::DESKTOP || code == PlatformType::NOOK) {
        _host.stage().addChild(std::make_shared<ShowThirdPartyAdPlaceholder>(_host.startup()));
    } else {
        runInterstitialChain(services(), placement);
    }
}

// Only the desktop gets the placeholder here. Nook, which `showAdvertisement` also treats that
// way, follows the service flag in this method.
void AdvertRequests::chartBoostShowInterstitial(const std::string& location) {
    if (_host.context()->platform == PlatformType::DESKTOP) {
        _host.stage().addChild(std::make_shared<ShowThirdPartyAdPlaceholder>(_host.startup()));
    } else if (services().chartBoostActive) {
        ChartBoost::showInterstitial(location);
    }
}

void AdvertRequests::chartBoostShowMoreApps() const {
    if (services().chartBoostActive) ChartBoost::showMoreApps();
}

void AdvertRequests::showAd(platform::Point position) {
    if (services().show3rdPartyWithInternal) showInterstitialWithAd();

    // The new advert is fully built before the assignment destroys the one it replaces. A game
    // without an id is passed on as an empty string.
    _inGameAd =
        std::make_unique<InGameAd>(_host.stage(), _host.startup(), _host.gameId.value_or(""), _host.log);
    textDebug("showing ad");
    const platform::Point offset = _host.gameOffset();
    _inGameAd->loadAndShowAd({stageCoordinate(position.x, offset.x), stageCoordinate(position.y, offset.y)});

    // The overlay belongs to the advert and appears only if the setting holds a position for it.
    if (const auto overlayPosition = ALSettings::getSetting("pco")) showRewardsOverlay(*overlayPosition);
}

void AdvertRequests::showNextAd() {
    if (_inGameAd) _inGameAd->showNextAd();
}

// The overlay is hidden rather than released, so the next `showRewardsOverlay` can reuse it.
void AdvertRequests::removeAd() {
    shutdownAd();
    if (_pcOverlay) _pcOverlay->setVisible(false);
}

// On platforms without a rewards partner nothing happens, whereas `showShopScreen` puts up a
// message there.
void AdvertRequests::showRewardScreen() {
    if (_host.context()->platform == PlatformType::DESKTOP) {
        _host.stage().addChild(std::make_shared<ShowPocketChangeRewards>(_host.startup()));
    } else if (!hasNoRewardsPartner()) {
        PocketChange::showRewards();
    }
}

void AdvertRequests::showShopScreen() {
    if (hasNoRewardsPartner()) {
        _host.stage().addChild(std::make_shared<ShowMessage>(_host.screenRect(), _host.startup().pageOffset(),
                                                             "Coming Soon...  Tap to close."));
    } else if (_host.context()->platform == PlatformType::DESKTOP) {
        _host.stage().addChild(std::make_shared<ShowPocketChangeShop>(_host.startup()));
    } else if (services().pocketChangeActive) {
        PocketChange::showShop();
    }
    // Stands outside the chain above, so Giftiz hears of the button whichever screen was chosen.
    if (services().useGiftiz) services().giftizSDK->buttonClicked();
}

void AdvertRequests::showMorePocketChangeGames() {
    // Passing the build's rewards address overrides the context's own, which an empty address
    // would select.
    _host.appController().showMoreGames("", BuildSettings::current().rewardsGamesBaseURL);
}

void AdvertRequests::showInterstitialWithAd() {
    const std::int64_t nowMs = platform::milliseconds();
    // The comparison is strict: after an advert at 100000 ms, a request at 145000 is refused and
    // one at 145001 goes through. Interstitials requested by the other methods do not touch this
    // time.
    if (nowMs - _lastAdShownMs > kInterstitialPauseMs) {
        ChartBoost::showInterstitial("sycedWithInternal");
        _lastAdShownMs = nowMs;
    } else {
        textDebug("ChartBoost Ad already shown within the last 45 seconds.");
    }
}

void AdvertRequests::showRewardsOverlay(const std::string& position) {
    // The overlay is created and added to the stage once; later calls only move it and make it
    // visible.
    if (!_pcOverlay) {
        textDebug("Getting ready to create pc overlay");
        _pcOverlay = std::make_shared<PocketChangeOverlay>(*this, services().pocketChangeActive);
        _host.stage().addChild(_pcOverlay);
    }
    const std::vector<std::string> numbers = platform::split(position, ',');
    _pcOverlay->setPosition({numberAt(numbers, 0), numberAt(numbers, 1)});
    _pcOverlay->setVisible(true);
}

const OutsideServices& AdvertRequests::services() const {
    return _host.startup().services;
}

// Used by both the rewards and the shop request, so a platform added here changes the two
// together.
bool AdvertRequests::hasNoRewardsPartner() const {
    const PlatformType::Code code = _host.context()->platform;
    return code == PlatformType::APPWORLD || code == PlatformType::ARK;
}

}  // namespace qvgamewrapper
