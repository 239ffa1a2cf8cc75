#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "platform/classic/SymbolLibrary.h"

namespace game {

/// The game's symbols, texts and level layouts included, as the embedded timelines define them.
class Symbols {
public:
    Symbols() = delete;

    static const platform::classic::SymbolLibrary& library();
    static std::shared_ptr<platform::classic::MovieClip> create(std::string_view symbol) {
        return library().create(symbol);
    }

    /// Those that the start-up bakes into the animation cache, in its order.
    static std::span<const std::string_view> bakedAtStart();
};

}  // namespace game
