/*
 * Forwards each request by name to the native Chartboost extension and drops the result, so a
 * missing or failing extension goes unnoticed by the caller.
 */
#include "qvgamewrapper/bridges/ChartBoost.h"

#include "qvgamewrapper/PerRun.h"
#include "qvgamewrapper/bridges/ExtensionBridge.h"

namespace qvgamewrapper {
namespace {

struct Bridge : ExtensionBridge {
    Bridge() : ExtensionBridge("com.quorvane.chartboost", "ChartBoost") {}
};

}  // namespace

void ChartBoost::initialize(const std::string& appId, const std::optional<std::string>& appSignature) {
    perRun<Bridge>().call("init", {appId, appSignature});
}

void ChartBoost::showInterstitial(const std::string& location) {
    using Arguments = platform::Value::List;
    // An empty location is sent as no argument at all, not as an empty text.
    perRun<Bridge>().call("showInterstitial", location.empty() ? Arguments() : Arguments{location});
}

void ChartBoost::showMoreApps() {
    perRun<Bridge>().call("showMoreApps");
}

}  // namespace qvgamewrapper
