/*
 * Forwards calls for device identity, logging, stores, game services, adverts and mouse input to
 * one native extension. The static methods keep no state of their own: they share the Bridge that
 * bridge() returns, which holds the status listener and the mark that a missing device id has been
 * reported. Most methods drop the outcome of their call, while the mouse and promotion methods
 * turn a missing answer into a plain value. The package list is the exception, since it calls the
 * extension's context itself and lets a failure reach the caller.
 */
#include "qvgamewrapper/bridges/WrapperTools.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "platform/runtime/Text.h"
#include "qvgamewrapper/PerRun.h"
#include "qvgamewrapper/bridges/DeviceIdentifier.h"
#include "qvgamewrapper/bridges/ExtensionBridge.h"

namespace qvgamewrapper {
namespace {

using platform::Value;

// Counted in bytes, tabs included: a row of 9 is skipped and a row of 10 is parsed. Empty rows
// therefore never reach the parser.
constexpr std::size_t kMinRowLength = 10;

struct Bridge : ExtensionBridge {
    Bridge() : ExtensionBridge("com.halvorn.wrappertools", "WrapperTools") {}

    // Set by the first failure in getDeviceID and not cleared here afterwards, so later failures
    // stay silent.
    bool hasReportedNoDeviceId = false;

    // Held by the Bridge rather than by initChartBoost, because events can come after that method
    // has returned. Each event goes through onStatus to logDebug, and so back to the extension.
    platform::Listener<platform::StatusEvent> onStatus{
        [](const platform::StatusEvent& event) { WrapperTools::onStatus(event); }};
};

Bridge& bridge() {
    return perRun<Bridge>();
}

// An empty result means that the call gave nothing. Only tinyCoRunPromotion looks at it; the other
// callers ignore it.
std::optional<Value> traced(std::string_view name, const Value::List& arguments = {}) {
    return bridge().tracedCall("WrapperTools", name, arguments);
}

// The -1 stands in before the conversion to a number, so a caller can't tell a missing answer from
// a real coordinate of -1.
double coordinate(std::string_view name) {
    return bridge().tryCall(name).value_or(Value(-1)).toNumber();
}

}  // namespace

// Every caller can do with "Unknown", and none could do better with the error. The source is chosen afresh
// on each call, so a storage that stays broken would otherwise write its reason at every call.
std::string WrapperTools::getDeviceID() {
    // With a native id, neither the network interfaces nor the stored id is consulted.
    const auto nativeId = onlyText(bridge().call("getAndroidID"));
    if (nativeId) return DeviceIdentifier::hash(*nativeId);
    try {
        return DeviceIdentifier::hash(DeviceIdentifier::getUniqueID(platform::networkInterfaces()));
    } catch (const std::exception& error) {
        // The exchange sets the mark and returns its old value in one step: false at the first
        // failure, which is traced, and true at each later one, which is not.
        if (!std::exchange(bridge().hasReportedNoDeviceId, true))
            platform::trace(std::string("[WrapperTools] No device identifier: ") + error.what());
        return "Unknown";
    }
}

std::string WrapperTools::getAndroidID() {
    platform::trace("getAndroidID has been deprecated, please use getDeviceID instead.");
    return getDeviceID();
}

void WrapperTools::logDebug(const std::string& tag, const std::string& message) {
    bridge().call("logDebug", {tag, message});
}

void WrapperTools::logError(const std::string& tag, const std::string& message) {
    bridge().call("logError", {tag, message});
}

void WrapperTools::makeToast(const std::string& text) {
    bridge().call("makeToast", {text});
}

void WrapperTools::launchNabiStore(const std::string& appId) {
    bridge().call("launchNabiStore", {appId});
}

std::optional<std::vector<PackageInfo>> WrapperTools::getInstalledPackages() {
    // Nothing is not the same as an empty list: nothing means that there is no extension, an empty
    // list that no row was long enough.
    if (bridge().context() == nullptr) return std::nullopt;
    // Calling the context directly, not through the bridge's own call, is what lets an error out
    // to the caller.
    const auto rows = onlyText(bridge().context()->call("getInstalledPackages", {}));
    if (!rows) throw std::runtime_error("The list of installed packages is not a text.");

    std::vector<PackageInfo> packages;
    for (const std::string& row : platform::split(*rows, '\n')) {
        if (row.size() >= kMinRowLength) packages.push_back(PackageInfo::parseFromTabbedRow(row));
    }
    return packages;
}

std::optional<std::vector<std::string>> WrapperTools::getInstalledPackageIDs() {
    const auto packages = getInstalledPackages();
    if (!packages) return std::nullopt;
    std::vector<std::string> ids;
    // One id for each package, in the same order as getInstalledPackages gives them.
    for (const PackageInfo& package : *packages) ids.push_back(package.packageId);
    return ids;
}

std::optional<std::vector<std::string>> WrapperTools::getInstalledPackageLabels() {
    const auto packages = getInstalledPackages();
    if (!packages) return std::nullopt;
    std::vector<std::string> labels;
    for (const PackageInfo& package : *packages) {
        // Packages with an absent or empty label are left out, so this list can be shorter than
        // the list of ids and the two must not be matched by index.
        if (package.label && !package.label->empty()) labels.push_back(*package.label);
    }
    return labels;
}

void WrapperTools::initGameCircle(bool leaderboards, bool achievements, bool whispersync) {
    bridge().call("initGameCircle", {leaderboards, achievements, whispersync});
}

void WrapperTools::submitGameCircleScore(const std::string& scoreboardId, int score,
                                         const std::string& userData) {
    bridge().call("submitGameCircleScore", {scoreboardId, score, userData});
}

void WrapperTools::showGameCircleScoreboard(const std::string& scoreboardId) {
    traced("showGameCircleScoreboard", {scoreboardId});
}

void WrapperTools::setGameCircleAchievementProgress(const std::string& achievementId, double progress) {
    traced("setGameCircleAchievementProgress", {achievementId, progress});
}

void WrapperTools::showGameCircleAchievements() {
    traced("showGameCircleAchievements");
}

void WrapperTools::initPocketChange(const std::string& appId) {
    traced("initPocketChange", {appId});
}

void WrapperTools::initPocketChangeInTestMode(const std::string& appId) {
    traced("initPocketChangeInTestMode", {appId});
}

void WrapperTools::showPocketChangeRewards() {
    traced("showPocketChangeRewards");
}

void WrapperTools::showPocketChangeShop() {
    traced("showPocketChangeShop");
}

bool WrapperTools::tinyCoRunPromotion() {
    return traced("tinyCoRunPromotion").value_or(Value()).toBool();
}

void WrapperTools::initChartBoost(const std::string& appId, const std::string& appSignature) {
    // The listener is added before the start call, so that events raised during the start are
    // heard too.
    if (platform::Extension* context = bridge().context()) {
        context->addEventListener(platform::StatusEvent::kStatus, bridge().onStatus);
    }
    traced("initChartBoost", {appId, appSignature});
}

void WrapperTools::chartBoostShowInterstitial(const std::string& name) {
    if (bridge().context() == nullptr) return;
    platform::trace("[WrapperTools] Call chartBoostShowInterstitial");
    logDebug("WrapperTools", "chartBoostShowInterstitial");
    // An empty name is sent as no argument at all, not as an empty text. A call without a result
    // is noted in the device log and goes no further.
    if (!bridge().tryCall("chartBoostShowInterstitial", name.empty() ? Value::List() : Value::List{name})) {
        logDebug("WrapperTools", "chartBoostShowInterstitial Error");
    }
}

void WrapperTools::chartBoostShowMoreApps() {
    traced("chartBoostShowMoreApps");
}

void WrapperTools::initMouseEvents() {
    bridge().call("initMouseEvents");
}

double WrapperTools::getMouseX() {
    return coordinate("getMouseX");
}

double WrapperTools::getMouseY() {
    return coordinate("getMouseY");
}

}  // namespace qvgamewrapper
