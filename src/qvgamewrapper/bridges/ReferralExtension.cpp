/*
 * Asks the install-referral extension for its facts and starts the two reports that pass them on.
 * The transmitters call back into this class for the device id, package, tag and referral, and
 * write their progress to the log held here. That log shares one object with the extension's
 * context.
 */
#include "qvgamewrapper/bridges/ReferralExtension.h"

#include <deque>

#include "qvgamewrapper/PerRun.h"
#include "qvgamewrapper/bridges/ExtensionBridge.h"
#include "qvgamewrapper/bridges/ReferralTransmitter.h"
#include "qvgamewrapper/settings/BuildSettings.h"

namespace qvgamewrapper {
namespace {

using platform::Value;

struct Bridge : ExtensionBridge {
    Bridge() : ExtensionBridge("com.vex.extensions.referral", "SampleExtension") {}

    std::deque<std::string> log;
    bool internalLogEnabled = false;
};

Bridge& bridge() {
    return perRun<Bridge>();
}

// Three outcomes differ: no extension gives the first default, a failed call gives the second, and
// an answer that is not a text gives nothing.
std::optional<std::string> askForText(std::string_view name, const char* withoutExtension,
                                      const char* onFailure) {
    if (bridge().context() == nullptr) return withoutExtension;
    return onlyText(bridge().tryCall(name).value_or(Value(onFailure)));
}

template <class Texts>
std::string join(const Texts& texts, char separator) {
    // A separator follows each text and the last one is removed, so "a" and "b" become "a b". No
    // texts give an empty result.
    std::string joined;
    for (const auto& text : texts) joined.append(text).push_back(separator);
    if (!joined.empty()) joined.pop_back();
    return joined;
}

}  // namespace

void ReferralExtension::run(const std::string& context) {
    // Without this check the reports would go out with the placeholder id and package name.
    if (bridge().context() == nullptr) return;
    const BuildSettings& settings = BuildSettings::current();
    // An endless retry is avoided by the reply: only the exact body "true" marks this report as
    // accepted, while the one below takes any reply without an error.
    const ReferralTransmitter vex{.destination = "vex",
                                  .context = context,
                                  .endpoint = settings.gameDataBaseURL + "/api/logInstall",
                                  .expectedResponse = "true"};
    const ReferralTransmitter appebee{
        .destination = "appebee",
        .context = context,
        .endpoint = settings.appebeeBaseURL + "/web_services/google_play_notification.php",
        .tagFilter = "appebee"};
    vex.run();
    appebee.run();
}

std::optional<std::string> ReferralExtension::getDeviceID() {
    return askForText("getDeviceID", "x0000000-00000000", "x100000-00000000");
}

std::optional<std::string> ReferralExtension::getPackageName() {
    return askForText("getPackageName", "unknown(1)", "unknown(2)");
}

std::optional<std::string> ReferralExtension::getReferralTag() {
    return askForText("getReferralTag", "", "unknown(2)");
}

std::optional<ReferralExtension::Referral> ReferralExtension::getReferral() {
    if (bridge().context() == nullptr) return std::nullopt;
    const Value reply = bridge().call("getReferral");
    const auto* items = reply.getIf<Value::List>();
    // Covers both a failed call and an answer of another kind, so callers still get a map, with a
    // single entry.
    if (items == nullptr) return Referral{{"transmitted", "false"}};

    Referral referral;
    // The list alternates keys and values: "a", "1", "b" gives a=1 and b with an empty text. A
    // repeated key keeps its last value.
    for (std::size_t key = 0; key < items->size(); key += 2) {
        referral[(*items)[key].toText()] = key + 1 < items->size() ? (*items)[key + 1].toText() : "";
    }
    return referral;
}

void ReferralExtension::setLoggingEnabled(bool enabled) {
    bridge().internalLogEnabled = enabled;
    bridge().call("setLogging", {enabled});
}

void ReferralExtension::log(std::initializer_list<std::string_view> parts) {
    // Parts logged while logging is off are dropped, not kept for later.
    if (bridge().internalLogEnabled) bridge().log.push_back(join(parts, ' '));
}

// Trims the stored log itself from its oldest end; a limit of 0 empties it.
std::string ReferralExtension::getLog(std::size_t truncateTo) {
    while (bridge().log.size() > truncateTo) bridge().log.pop_front();
    return join(bridge().log, '\n');
}

}  // namespace qvgamewrapper
