#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/vendors/AdBuddizSdk.h"
#include "platform/vendors/GiftizSdk.h"
#include "qvgamewrapper/bridges/GoViralWrapper.h"
#include "qvgamewrapper/bridges/TinyPartners.h"

namespace qvgamewrapper {

/// Switches on the outside services that the settings name, and records which are in use. A flag that
/// stands for a vendor's SDK is set only where the device supports that SDK.
class OutsideServices {
public:
    // Start-up calls these in this order, with steps of its own in between.
    void startBeforeContext();
    void startSocialPosting();
    void startAdvertsAndAnalytics();
    static void startHeyzap();
    static void startNotifications(const std::string& platformName);

    /// Null unless the setting "gov" is on.
    GoViralWrapper* goViral() { return _goViral ? &*_goViral : nullptr; }

    bool useRateBox = false;
    bool kiipActive = false;
    bool useCPMstar = false;
    bool useAppebee = false;
    bool pocketChangeActive = false;
    bool pocketChangeRewardOnGameStart = false;
    bool chartBoostActive = false;
    bool showGameStartAd = false;
    bool show3rdPartyWithInternal = false;
    bool playHavenActive = false;
    bool useGiftiz = false;
    bool useAdBuddizSDK = false;
    bool useAdMob = false;
    bool useFlurry = false;
    bool tinyPartnersActive = false;

    // Each is there while its flag is set.
    std::optional<TinyPartners> tinyPartners;
    std::shared_ptr<platform::GiftizSdk> giftizSDK;
    std::shared_ptr<platform::AdBuddizSdk> adBuddizSDK;

private:
    void startRateBox();
    void startKiip();
    static void startKochava();
    void startTinyPartners();
    void startAppebee();
    void startPocketChange();
    void startChartBoost();
    void startPlayHaven();
    void startGiftiz();
    void startAdBuddiz();
    void startAdMob();
    void startFlurry();

    std::optional<GoViralWrapper> _goViral;
};

}  // namespace qvgamewrapper
