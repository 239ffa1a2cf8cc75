/*
 * Gives one interstitial turn to the rate prompt or to advert networks. The rate box counts the
 * turn first and can use it up. Otherwise the service flags and the "zap" setting select one
 * branch: AdMob, then Heyzap, then AdBuddiz, and failing those a last branch that can ask Appebee
 * and also ChartBoost or PlayHaven. No network reports back here, so the choice rests on flags and
 * settings alone.
 */
#include "qvgamewrapper/adverts/InterstitialChain.h"

#include "platform/runtime/Runtime.h"
#include "platform/vendors/AdMobSdk.h"
#include "platform/vendors/AppebeeSdk.h"
#include "platform/vendors/HeyzapSdk.h"
#include "platform/vendors/PlayHavenSdk.h"
#include "platform/vendors/RateBoxSdk.h"
#include "platform/vendors/Vendors.h"
#include "qvgamewrapper/bridges/ChartBoost.h"
#include "qvgamewrapper/settings/ALSettings.h"
#include "qvgamewrapper/startup/DebugText.h"
#include "qvgamewrapper/startup/OutsideServices.h"

namespace qvgamewrapper {
namespace {

/// Counts an event. Returns whether it was the one that brings up the prompt.
bool takesTurn(platform::RateBoxSdk& rateBox) {
    textDebug("incrementing rate box");
    const bool wereMet = rateBox.areRatingConditionsMet();
    rateBox.incrementEventCount();
    // Only the step from unmet to met counts. While the conditions stay met, later events return
    // false and the turn goes to the adverts.
    return rateBox.areRatingConditionsMet() && !wereMet;
}

void showChartBoostOrPlayHaven(const OutsideServices& services, const std::string& placement) {
    bool usesChartBoost = services.chartBoostActive;
    if (services.chartBoostActive && services.playHavenActive) {
        // With both active, a draw of 0.3 picks ChartBoost and one of 0.5 picks PlayHaven.
        usesChartBoost = platform::random() < 0.5;
    } else {
        textDebug("showing chartboost ad");
    }

    if (usesChartBoost) {
        ChartBoost::showInterstitial(placement);
    } else if (services.playHavenActive) {
        platform::Vendors::current().playHaven->requestContent("show_ad_default");
    }
}

void showAppebee(const std::string& placement) {
    textDebug("show full screen appebee:" + placement);
    if (const auto& appebee = platform::Vendors::current().appebee) {
        appebee->showAd(ALSettings::getSetting("apb").value_or(""), platform::AppebeeSdk::kFullScreen);
    }
}

}  // namespace

void runInterstitialChain(const OutsideServices& services, const std::string& placement) {
    const platform::Vendors& vendors = platform::Vendors::current();
    if (services.useRateBox && takesTurn(*vendors.rateBox)) return;

    if (services.useAdMob) {
        textDebug("we show it");
        vendors.adMob->showCentredMediumRectangle();
    } else if (ALSettings::getSubSetting("zap", "ads") == "true") {
        textDebug("showing heyzap ad");
        // The setting alone selects this branch, so without a Heyzap SDK the turn ends with no
        // advert.
        if (vendors.heyzap) vendors.heyzap->showInterstitial();
    } else if (services.useAdBuddizSDK) {
        textDebug("showing adbud ad");
        services.adBuddizSDK->showAd(placement);
    } else {
        // Appebee does not end the turn; the networks below are asked as well.
        if (services.useAppebee) showAppebee(placement);
        showChartBoostOrPlayHaven(services, placement);
    }
}

}  // namespace qvgamewrapper
