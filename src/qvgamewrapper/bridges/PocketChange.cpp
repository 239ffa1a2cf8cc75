/*
 * Sends each request to the rewards extension through one local helper, which leaves a trace line
 * first and ignores the result.
 */
#include "qvgamewrapper/bridges/PocketChange.h"

#include "qvgamewrapper/PerRun.h"
#include "qvgamewrapper/bridges/ExtensionBridge.h"

namespace qvgamewrapper {
namespace {

struct Bridge : ExtensionBridge {
    Bridge() : ExtensionBridge("com.quorvane.pocketchange", "PocketChangeExtension") {}
};

// Route new requests through here to keep the common trace tag; with no extension there is neither
// a trace nor a call.
void call(std::string_view name, const platform::Value::List& arguments = {}) {
    perRun<Bridge>().tracedCall("PocketChange", name, arguments);
}

}  // namespace

void PocketChange::init(const std::string& appId) {
    call("initPocketChange", {appId});
}

void PocketChange::initInTestMode(const std::string& appId) {
    call("initPocketChangeInTestMode", {appId});
}

void PocketChange::showRewards() {
    call("showPocketChangeRewards");
}

void PocketChange::showShop() {
    call("showPocketChangeShop");
}

}  // namespace qvgamewrapper
