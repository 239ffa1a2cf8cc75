/*
 * Carries calls to the container's host object and wraps the game's handlers as functions that it
 * can call back.
 */
#include "qvgameapi/Host.h"

#include <exception>
#include <string_view>
#include <utility>

#include "platform/runtime/NamedObject.h"
#include "qvgameapi/QVGameAPI.h"

namespace qvgameapi {

using platform::Value;

Value toArgument(const ReplyHandler& handler) {
    if (!handler) return {};
    return Value::Function([handler](const Value::List& arguments) {
        // A reply without arguments reaches the handler as none; of several, only the first is
        // passed on.
        handler(arguments.empty() ? Value() : arguments.front());
        return Value();
    });
}

Value apiCall(std::string_view name, Value::List arguments) {
    const Value::Object host = QVGameAPI::wrapperAPI;
    if (!host || !host->has(name)) return {};
    try {
        return host->call(name, std::move(arguments));
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace qvgameapi
