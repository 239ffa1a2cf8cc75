/*
 * Reaches a loaded client through its class's named members; the two optional ones are looked up
 * with has() first, the others are taken as present.
 */
#include "qvgamewrapper/host/ApiProxy.h"

#include <optional>
#include <string_view>
#include <utility>

namespace qvgamewrapper {

ApiProxy::ApiProxy(platform::Value::Object apiClass, const platform::Value::Function& callback)
    : _apiClass(std::move(apiClass)) {
    _apiClass->call("__containerReady", {callback});
}

std::optional<bool> ApiProxy::gameHandlesBackButton() const {
    if (!_apiClass->has("gameHandlesBackButton")) return std::nullopt;
    return _apiClass->get("gameHandlesBackButton").toBool();
}

void ApiProxy::notifyGame(std::string_view name) const {
    // The second argument is the same for each message, a list holding just 0.
    _apiClass->call("__onContainerMessage", {name, platform::Value::List{0}});
}

void ApiProxy::dispose() const {
    if (_apiClass->has("__dispose")) _apiClass->call("__dispose");
}

}  // namespace qvgamewrapper
