#pragma once

#include <optional>
#include <string_view>

#include "platform/runtime/NamedObject.h"

namespace qvgamewrapper {

/// The container's handle on a loaded game's client, whose class it reaches only by name.
class ApiProxy {
public:
    /// Tells the client at once that the container is ready, handing it the callback for its commands.
    ApiProxy(platform::Value::Object apiClass, const platform::Value::Function& callback);

    platform::NamedObject& apiClass() const { return *_apiClass; }
    /// Nothing for a client that has no such flag.
    std::optional<bool> gameHandlesBackButton() const;

    void notifyGame(std::string_view name) const;
    void dispose() const;

private:
    platform::Value::Object _apiClass;
};

}  // namespace qvgamewrapper
