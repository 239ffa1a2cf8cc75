#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/extensions/Extension.h"

namespace qvgamewrapper {

/// The context of one native extension, behind calls that stay silent when it is missing or fails.
class ExtensionBridge {
public:
    ExtensionBridge(std::string_view id, std::string_view contextName)
        : _context(platform::Extension::find(id, contextName)) {}

    /// Null when the device has no such extension.
    platform::Extension* context() const { return _context.get(); }

    /// Nothing when there is no extension or the call fails.
    std::optional<platform::Value> tryCall(std::string_view name,
                                           const platform::Value::List& arguments = {}) const;
    /// None when there is no extension or the call fails.
    platform::Value call(std::string_view name, const platform::Value::List& arguments = {}) const;
    /// The same, after a trace line of the form "[tag] Call name" where there is an extension.
    std::optional<platform::Value> tracedCall(std::string_view tag, std::string_view name,
                                              const platform::Value::List& arguments = {}) const;

private:
    std::shared_ptr<platform::Extension> _context;
};

/// The value when it is a text, else nothing.
std::optional<std::string> onlyText(const platform::Value& value);

}  // namespace qvgamewrapper
