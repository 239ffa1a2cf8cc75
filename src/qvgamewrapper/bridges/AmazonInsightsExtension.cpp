/*
 * Forwards calls to a native extension through one `Bridge` per run, and hands its status events
 * back by a single callback and by a dispatcher. Events arrive only after `initialize` has
 * attached the listener, but the callback can be set earlier, since it is looked up at each event.
 */
#include "qvgamewrapper/bridges/AmazonInsightsExtension.h"

#include <utility>

#include "qvgamewrapper/PerRun.h"
#include "qvgamewrapper/bridges/ExtensionBridge.h"

namespace qvgamewrapper {
namespace {

using platform::StatusEvent;

struct Bridge : ExtensionBridge {
    Bridge() : ExtensionBridge("com.quorvane.amazoninsights", "AmazonInsightsExtension") {}

    AmazonInsightsExtension::StatusCallback statusCallback;
    platform::EventDispatcher eventHandler;
    // The callback runs first, then the dispatcher's listeners get a new event with the same code
    // and level.
    platform::Listener<StatusEvent> onStatus{[this](const StatusEvent& event) {
        if (statusCallback) statusCallback(event.code, event.level);
        eventHandler.dispatchEvent(StatusEvent(event.code, event.level));
    }};
};

Bridge& bridge() {
    return perRun<Bridge>();
}

}  // namespace

void AmazonInsightsExtension::initialize(const std::string& first, const std::string& second) {
    bridge().call("initialize", {first, second});
    // With no context nothing is attached, and status events reach neither the callback nor the
    // dispatcher.
    if (platform::Extension* context = bridge().context())
        context->addEventListener(StatusEvent::kStatus, bridge().onStatus);
}

void AmazonInsightsExtension::loadVariations(const std::string& name) {
    bridge().call("loadVariations", {name});
}

bool AmazonInsightsExtension::isVariationLoaded(const std::string& name) {
    // A result that does not convert to exactly 1 counts as not loaded.
    return bridge().call("isVariationLoaded", {name}).toNumber() == 1;
}

std::string AmazonInsightsExtension::getVariationVariable(const std::string& name,
                                                          const std::string& variable,
                                                          const std::string& fallback) {
    const platform::Value result = bridge().call("getVariationVariable", {name, variable, fallback});
    // The extension is given the fallback too; it is applied again here for a call that returns no
    // value.
    return result.isNone() ? fallback : result.toText();
}

void AmazonInsightsExtension::recordCustomEvent(const std::string& name) {
    bridge().call("recordCustomEvent", {name});
}

void AmazonInsightsExtension::setStatusCallback(StatusCallback callback) {
    bridge().statusCallback = std::move(callback);
}

platform::EventDispatcher& AmazonInsightsExtension::eventHandler() {
    return bridge().eventHandler;
}

}  // namespace qvgamewrapper
