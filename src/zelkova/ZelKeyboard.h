#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/classic/KeyboardEvent.h"
#include "zelkova/ZelButtonState.h"
#include "zelkova/ZelKeyFlags.h"
#include "zelkova/ZelStorage.h"
#include "zelkova/signals/ZelNameOrFunction.h"

namespace zelkova {

/// The keyboard, as states that hold for a whole frame. A key is named like its flag ("ESC", "ZERO") or,
/// up to code 90, by the character of its code ("0"); any other name throws std::invalid_argument.
class ZelKeyboard : public ZelKeyFlags {
public:
    ZelKeyboard();

    /// The flag of that name, which changes as the event arrives.
    bool isDown(std::string_view name) const;
    bool isPressed(std::string_view name) const { return recordNamed(name).state.isPressed(); }
    bool isPressedAny() const;
    bool isReleased(std::string_view name) const { return recordNamed(name).state.isReleased(); }

    /// Once a frame.
    void update();
    void reset();

    /// The function runs when the key goes down, and at each repeat.
    void registerFunction(std::string_view name, ZelListener function) {
        _functions.set(name, std::move(function));
    }
    void unregisterFunction(const ZelNameOrFunction& nameOrFunction);

    void keyDownHandler(const platform::classic::KeyboardEvent& event);
    void keyUpHandler(const platform::classic::KeyboardEvent& event);

private:
    struct Record {
        std::string name;
        KeyFlag flag = nullptr;
        ZelButtonState state;
    };

    void addKey(std::string_view name, int keyCode, KeyFlag flag);
    const Record& recordNamed(std::string_view name) const;
    Record* findRecord(int keyCode);

    ZelStorage<std::optional<int>> _keys;
    std::array<std::optional<Record>, 256> _map;
    ZelStorage<ZelListener> _functions;
};

}  // namespace zelkova
