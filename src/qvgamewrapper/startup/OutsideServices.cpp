/*
 * Reads the settings one service at a time, starts what they ask for and leaves the outcome in
 * public flags and pointers for the rest of the program. A service whose setting is missing or off
 * keeps its flag at false. The SDKs come from vendors(), where an unsupported one tests as false
 * and has to be checked before use. Heyzap, notifications and Kochava record nothing here, so
 * their steps are static.
 */
#include "qvgamewrapper/startup/OutsideServices.h"

#include "platform/vendors/AdMobSdk.h"
#include "platform/vendors/AppebeeSdk.h"
#include "platform/vendors/FlurrySdk.h"
#include "platform/vendors/HeyzapSdk.h"
#include "platform/vendors/KiipSdk.h"
#include "platform/vendors/KochavaSdk.h"
#include "platform/vendors/PlayHavenSdk.h"
#include "platform/vendors/RateBoxSdk.h"
#include "platform/vendors/Vendors.h"
#include "qvgamewrapper/bridges/ChartBoost.h"
#include "qvgamewrapper/bridges/PocketChange.h"
#include "qvgamewrapper/bridges/QVNotification.h"
#include "qvgamewrapper/bridges/WrapperTools.h"
#include "qvgamewrapper/settings/ALSettings.h"
#include "qvgamewrapper/settings/GameConfig.h"
#include "qvgamewrapper/startup/DebugText.h"

namespace qvgamewrapper {
namespace {

constexpr int kNotificationDelayMs = 8 * QVNotification::DELAY_HOUR;

platform::Vendors& vendors() {
    return platform::Vendors::current();
}

}  // namespace

void OutsideServices::startBeforeContext() {
    startRateBox();
    startKiip();
    startKochava();
    textDebug("Render Mode:" + ALSettings::renderMode());
    startTinyPartners();
    // Cpmstar has nothing to start at this point; the flag is all that is recorded.
    useCPMstar = ALSettings::isOn("cpm");
    if (useCPMstar) textDebug("Cpmstar is active");
    startAppebee();
    startPocketChange();
    if (const auto variables = ALSettings::getSetting("var")) {
        textDebug("Found var values");
        GameConfig::load(*variables);
    }
    startChartBoost();
    showGameStartAd = ALSettings::isOn("gsa");
    show3rdPartyWithInternal = ALSettings::isOn("gas");
    startPlayHaven();
    startGiftiz();
}

void OutsideServices::startSocialPosting() {
    // Until this has run with "gov" on, goViral() returns null.
    if (ALSettings::isOn("gov")) _goViral.emplace();
}

void OutsideServices::startAdvertsAndAnalytics() {
    startAdBuddiz();
    startAdMob();
    startFlurry();
}

// The setting "zap" must exist before its parts are looked at. With "checkin" at "true" and no
// "ads", Heyzap starts with check-in and the method ends before enableAds.
void OutsideServices::startHeyzap() {
    if (!ALSettings::getSetting("zap")) return;
    const bool withCheckIn = ALSettings::getSubSetting("zap", "checkin") == "true";
    textDebug(withCheckIn ? "Using Heyzap with CheckIn" : "Using Heyzap, checkin off.");
    // The debug lines tell what the settings ask for, and appear even on a device without the SDK.
    if (vendors().heyzap) vendors().heyzap->start(withCheckIn);

    if (ALSettings::getSubSetting("zap", "ads") != "true") return;
    textDebug("Enabling Heyzap Ads");
    if (vendors().heyzap) vendors().heyzap->enableAds();
}

// The setting "nod" counts only while "not" is on, because the first return comes before it is
// read.
void OutsideServices::startNotifications(const std::string& platformName) {
    if (!ALSettings::isOn("not")) return;
    textDebug("Notifications enabled");
    QVNotification::initNotifications(platformName, WrapperTools::getDeviceID());
    QVNotification::setCheckDelay(kNotificationDelayMs);

    if (!ALSettings::isOn("nod")) return;
    textDebug("Notifications in debug mode: No check delay.");
    // Replaces the eight-hour delay set just above, so this call has to come second.
    QVNotification::setCheckDelay(QVNotification::DELAY_NONE);
}

void OutsideServices::startRateBox() {
    // Both the setting and the SDK are needed; the lines below use the SDK pointer without another
    // check.
    useRateBox = ALSettings::getSetting("rat") && vendors().rateBox;
    if (!useRateBox) return;
    textDebug("creating rate box");
    // The setting "rat" does two jobs: its presence turns the box on, and its number becomes
    // minEvents.
    vendors().rateBox->create({.title = "Rate This Game",
                               .message = "If you like this app, please rate it 5 stars.",
                               .rateLabel = "Rate Now",
                               .laterLabel = "Not Now",
                               .neverLabel = "Don't ask again",
                               .minEvents = ALSettings::getNumber("rat", 0),
                               .pauseDays = 1});
}

void OutsideServices::startKiip() {
    const auto key = ALSettings::getSetting("kik");
    if (!key || !vendors().kiip) return;
    textDebug("Activating Kiip Integration");
    // The second setting is passed on as an optional, so a missing "kis" does not stop the start.
    vendors().kiip->create(*key, ALSettings::getSetting("kis"));
    kiipActive = true;
}

void OutsideServices::startKochava() {
    const auto appId = ALSettings::getSetting("kok");
    if (!appId || !vendors().kochava) return;
    textDebug("KochavaCreated:" + *appId);
    vendors().kochava->create(*appId);
}

// Only the presence of "tpa" counts. The flag and the optional object are set together, so a true
// flag means that tinyPartners holds a value.
void OutsideServices::startTinyPartners() {
    tinyPartnersActive = ALSettings::getSetting("tpa").has_value();
    if (tinyPartnersActive) tinyPartners.emplace();
}

void OutsideServices::startAppebee() {
    if (!ALSettings::getSetting("apb")) return;
    if (vendors().appebee) vendors().appebee->enableLogging();
    textDebug("Appebee system activated");
    // The flag follows the setting alone; the SDK is needed here just for its logging.
    useAppebee = true;
}

void OutsideServices::startPocketChange() {
    textDebug("Check pcm");
    const auto appId = ALSettings::getSetting("pcm");
    if (!appId) return;
    textDebug("Try init pocketchange");
    pocketChangeActive = true;
    PocketChange::init(*appId);
    textDebug("Called init pocketchange");
    // Read only once "pcm" has been found, so "pcs" has no effect without an app id.
    pocketChangeRewardOnGameStart = ALSettings::isOn("pcs");
}

void OutsideServices::startChartBoost() {
    const auto appId = ALSettings::getSetting("cbi");
    if (!appId) return;
    chartBoostActive = true;
    // As with Kiip, the second value may be missing: "cbi" alone decides whether the service
    // starts.
    ChartBoost::initialize(*appId, ALSettings::getSetting("cbs"));
}

void OutsideServices::startPlayHaven() {
    const auto token = ALSettings::getSetting("pht");
    if (!token || !vendors().playHaven) return;
    vendors().playHaven->create(*token, ALSettings::getSetting("phs"));
    // The game open is reported after create, which hands over the token, and the flag is set
    // last, once both calls have returned.
    vendors().playHaven->reportGameOpen();
    playHavenActive = true;
}

void OutsideServices::startGiftiz() {
    if (!ALSettings::isOn("gif") || !vendors().giftiz) return;
    useGiftiz = true;
    // Stored along with the flag and after the null check above, so code that finds useGiftiz true
    // can use the pointer.
    giftizSDK = vendors().giftiz;
    giftizSDK->activate();
}

void OutsideServices::startAdBuddiz() {
    if (!ALSettings::isOn("adb") || !vendors().adBuddiz) return;
    useAdBuddizSDK = true;
    adBuddizSDK = vendors().adBuddiz;
    // Asks for adverts to be cached already at start-up, ahead of the first request to show one.
    adBuddizSDK->cacheAds();
}

void OutsideServices::startAdMob() {
    const auto unitId = ALSettings::getSetting("adm");
    if (!unitId) return;
    // Written before the SDK check, so the debug text tells two cases apart: "AdMob" alone means
    // that the device lacks the SDK, and a following "is supported with:" means that it has it.
    textDebug("AdMob");
    if (!vendors().adMob) return;
    useAdMob = true;
    textDebug("is supported with:" + *unitId);
    vendors().adMob->init(*unitId);
    // The callback captures nothing, so it does not depend on how long this object lives.
    vendors().adMob->onFailedReceiveAd([] { textDebug("Admob failed to load"); });
}

void OutsideServices::startFlurry() {
    const auto key = ALSettings::getSetting("flr");
    if (!key) return;
    useFlurry = true;
    // The asterisks are literal text: the key itself stays out of the debug output.
    textDebug("Flurry API Key:********");
    if (vendors().flurry) vendors().flurry->startSession(*key);
}

}  // namespace qvgamewrapper
