#pragma once

#include <optional>
#include <string>
#include <variant>

#include "zelkova/ZelStorage.h"
#include "zelkova/signals/ZelListener.h"

namespace zelkova {

/// A registered function, given as itself or by the name that it is registered under.
using ZelNameOrFunction = std::variant<std::string, ZelListener>;

/// The name as it was given, or the one under which the registry holds the function, if any.
inline std::optional<std::string> nameIn(const ZelStorage<ZelListener>& registry,
                                         const ZelNameOrFunction& given) {
    const auto* function = std::get_if<ZelListener>(&given);
    return function != nullptr ? registry.getKey(*function) : std::get<std::string>(given);
}

}  // namespace zelkova
