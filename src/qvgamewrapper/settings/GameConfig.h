#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qvgamewrapper {

/// The free variables of the setting "var", which a game can ask for by name.
class GameConfig {
public:
    /// Stores the pairs of a text of the form `name,value|name,value`.
    static void load(std::string_view pairs);
    static std::optional<std::string> get(const std::string& name);
};

}  // namespace qvgamewrapper
