#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/runtime/EventDispatcher.h"
#include "platform/runtime/Value.h"

namespace platform {

/// News from the native side of an extension.
class StatusEvent : public Event {
public:
    static constexpr EventType<StatusEvent> kStatus{"status"};

    StatusEvent(std::string code, std::string level)
        : Event(kStatus), code(std::move(code)), level(std::move(level)) {}

    std::string code;
    std::string level;
};

/// One context of a native extension: calls by name, and status events. The desktop installs none.
class Extension : public EventDispatcher {
public:
    /// Offers `extension` under the id and context name for the rest of the run.
    static void install(std::string_view id, std::string_view contextName,
                        std::shared_ptr<Extension> extension);
    /// Null when the device has no such extension.
    static std::shared_ptr<Extension> find(std::string_view id, std::string_view contextName);

    /// Throws when the native side fails.
    virtual Value call(std::string_view name, const Value::List& arguments) = 0;

protected:
    /// Dispatches a `StatusEvent` from the event loop.
    void postStatus(const std::string& code, const std::string& level);
};

}  // namespace platform
