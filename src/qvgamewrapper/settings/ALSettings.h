#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qvgamewrapper {

/// The application descriptor: a few standard elements, and the container's settings, each a `text`
/// element of `description` whose `lang` attribute is the key. docs/settings.md lists the keys.
class ALSettings {
public:
    /// Replaces all that an earlier call stored. A text that is not XML gives no settings.
    static void loadXML(std::string_view descriptor);

    /// The document without the prefixes of its elements and attributes; texts and values stay as they are.
    /// Empty for a text that is not XML.
    static std::string stripXMLNamespaces(std::string_view xml);

    static const std::string& applicationId();
    static const std::string& version();
    static const std::string& renderMode();
    static const std::string& orientation();

    static std::optional<std::string> getSetting(std::string_view key);
    /// In a setting of the form `name,value;name,value`, the value of the first item of that name.
    static std::optional<std::string> getSubSetting(std::string_view key, std::string_view name);

    /// A flag is on only for the exact text "true".
    static bool isOn(std::string_view key) { return getSetting(key) == "true"; }
    /// The fallback when the setting is absent or spells no number.
    static double getNumber(std::string_view key, double fallback);
};

}  // namespace qvgamewrapper
