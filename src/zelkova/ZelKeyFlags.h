#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace zelkova {

/// One flag for each named key, set while the key is down.
struct ZelKeyFlags {
    bool A{}, B{}, C{}, D{}, E{}, F{}, G{}, H{}, I{}, J{}, K{}, L{}, M{}, N{}, O{}, P{}, Q{}, R{}, S{}, T{},
        U{}, V{}, W{}, X{}, Y{}, Z{};
    bool ZERO{}, ONE{}, TWO{}, THREE{}, FOUR{}, FIVE{}, SIX{}, SEVEN{}, EIGHT{}, NINE{};
    bool NUMPAD_0{}, NUMPAD_1{}, NUMPAD_2{}, NUMPAD_3{}, NUMPAD_4{}, NUMPAD_5{}, NUMPAD_6{}, NUMPAD_7{},
        NUMPAD_8{}, NUMPAD_9{};
    bool NUMPAD_MULTIPLY{}, NUMPAD_ADD{}, NUMPAD_ENTER{}, NUMPAD_SUBTRACT{}, NUMPAD_DECIMAL{},
        NUMPAD_DIVIDE{};
    bool F1{}, F2{}, F3{}, F4{}, F5{}, F6{}, F7{}, F8{}, F9{}, F10{}, F11{}, F12{}, F13{}, F14{}, F15{};
    bool COLON{}, EQUALS{}, UNDERSCORE{}, QUESTION_MARK{}, TILDE{}, OPEN_BRACKET{}, BACKWARD_SLASH{},
        CLOSED_BRACKET{}, QUOTES{}, LESS_THAN{}, GREATER_THAN{};
    bool BACKSPACE{}, TAB{}, CLEAR{}, ENTER{}, SHIFT{}, CONTROL{}, ALT{}, CAPS_LOCK{}, ESC{}, SPACEBAR{},
        PAGE_UP{}, PAGE_DOWN{}, END{}, HOME{}, LEFT{}, UP{}, RIGHT{}, DOWN{}, INSERT{}, DELETE{}, HELP{},
        NUM_LOCK{};
};

/// Which of the flags a key sets.
using KeyFlag = bool ZelKeyFlags::*;

struct NamedKey {
    std::string_view name;
    KeyFlag flag;
    /// None for a key that the stage never reports.
    std::optional<int> code;
};

std::span<const NamedKey> namedKeys();

}  // namespace zelkova
