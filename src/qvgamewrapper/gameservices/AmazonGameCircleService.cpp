/*
 * Forwards leaderboard and achievement requests to the GameCircle SDK. `initialize` has to run
 * first: it sets `_service` only after the SDK was created with the chosen features. The other
 * methods test that pointer and drop the request while it is null.
 */
#include "qvgamewrapper/gameservices/AmazonGameCircleService.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "platform/vendors/Vendors.h"
#include "qvgamewrapper/Log.h"
#include "qvgamewrapper/startup/DebugText.h"

namespace qvgamewrapper {
namespace {

constexpr double kCompletePercent = 100;

// Keeps the low 32 bits of the whole part, as a plain cast of an out-of-range double is undefined.
// 4294967301 gives 5, 2147483648 gives -2147483648, and -1.5 gives -1. NaN and the infinities give
// 0.
std::int32_t wrapToInt32(double number) {
    if (!std::isfinite(number)) return 0;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(number, 0x1p32)));
}

}  // namespace

void AmazonGameCircleService::initialize() {
    const auto& service = platform::Vendors::current().gameCircle;
    if (!service) return;

    using Feature = platform::GameCircleSdk::Feature;
    // The `has...` flags are read here once, so changing them after `initialize` has no effect.
    std::vector<Feature> features;
    if (hasAchievements) features.push_back(Feature::achievements);
    if (hasLeaderboards) features.push_back(Feature::leaderboards);
    if (hasWhispersync) features.push_back(Feature::whispersync);
    try {
        service->create(features);
    } catch (const std::exception& error) {
        Log()(std::string("[ERROR] could not create GameCircle:") + error.what(), Log::kError);
        return;
    }
    // Not reached after a failed creation, which leaves the pointer null.
    _service = service;
    // Readiness is only logged; requests are not held back until it is reported.
    _service->onReadiness([](bool isReady) {
        textDebug(isReady ? "Gamecircle is ready to be used." : "Gamecircle NOT READY");
    });
}

void AmazonGameCircleService::displayScoreboard(const std::string& id) {
    textDebug("Showing Leaderboard:" + id);
    platform::trace("[AmazonGameCircleService] displayScoreboard " + id);
    if (_service) _service->showLeaderboard(id);
}

void AmazonGameCircleService::submitScore(const std::string& id, double score, const std::string& /*data*/) {
    if (_service) _service->submitScore(id, wrapToInt32(score));
}

void AmazonGameCircleService::displayAchievements() {
    if (_service) _service->showAchievements();
}

void AmazonGameCircleService::grantAchievement(const std::string& id) {
    if (_service) _service->submitAchievement(id, kCompletePercent);
}

}  // namespace qvgamewrapper
