#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/runtime/Event.h"

namespace platform {

class ErrorEvent : public Event {
public:
    /// A file, module or page could not be fetched or made sense of.
    static constexpr EventType<ErrorEvent> kLoadError{"loadError"};
    /// A loaded module threw an error and did not catch it.
    static constexpr EventType<ErrorEvent> kUncaughtError{"uncaughtError"};

    ErrorEvent(std::string_view type, std::string text) : Event(type), text(std::move(text)) {}

    std::string text;
};

}  // namespace platform
