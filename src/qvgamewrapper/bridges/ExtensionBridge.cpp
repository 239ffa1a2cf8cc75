/*
 * Funnels calls to a native extension through tryCall, which turns a missing context and a
 * std::exception alike into an empty optional. The other two methods only change what surrounds
 * it.
 */
#include "qvgamewrapper/bridges/ExtensionBridge.h"

#include <exception>
#include <string>
#include <string_view>

#include "platform/runtime/Runtime.h"

namespace qvgamewrapper {

using platform::Value;

std::optional<Value> ExtensionBridge::tryCall(std::string_view name, const Value::List& arguments) const {
    if (!_context) return std::nullopt;
    try {
        return _context->call(name, arguments);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

Value ExtensionBridge::call(std::string_view name, const Value::List& arguments) const {
    const std::optional<Value> result = tryCall(name, arguments);
    // From here on a failure looks the same as an extension that answered none; use tryCall where
    // the difference matters.
    return result ? *result : Value();
}

std::optional<Value> ExtensionBridge::tracedCall(std::string_view tag, std::string_view name,
                                                 const Value::List& arguments) const {
    if (_context) platform::trace("[" + std::string(tag) + "] Call " + std::string(name));
    return tryCall(name, arguments);
}

std::optional<std::string> onlyText(const Value& value) {
    // Nothing is converted: a number gives an empty result.
    const auto* text = value.getIf<std::string>();
    return text != nullptr ? std::optional(*text) : std::nullopt;
}

}  // namespace qvgamewrapper
