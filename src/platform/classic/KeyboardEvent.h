#pragma once

#include <string_view>

#include "platform/runtime/Event.h"

namespace platform::classic {

/// Key codes. A letter's is its capital's character code and a digit's its own; the keypad's digits follow
/// `kNumpad0` and the function keys `kF1`.
namespace key {

constexpr int kBackspace = 8, kTab = 9, kClear = 12, kEnter = 13;
constexpr int kShift = 16, kControl = 17, kAlt = 18, kCapsLock = 20, kEscape = 27, kSpace = 32;
constexpr int kPageUp = 33, kPageDown = 34, kEnd = 35, kHome = 36;
constexpr int kLeft = 37, kUp = 38, kRight = 39, kDown = 40;
constexpr int kInsert = 45, kDelete = 46, kHelp = 47;
constexpr int kNumpad0 = 96, kNumpadMultiply = 106, kNumpadAdd = 107, kNumpadEnter = 108;
constexpr int kNumpadSubtract = 109, kNumpadDecimal = 110, kNumpadDivide = 111;
constexpr int kF1 = 112, kNumLock = 144;
constexpr int kSemicolon = 186, kEquals = 187, kComma = 188, kMinus = 189, kPeriod = 190, kSlash = 191;
constexpr int kBackquote = 192, kLeftBracket = 219, kBackslash = 220, kRightBracket = 221, kQuote = 222;
/// The device's Back key. Its code lies beyond those of the keyboard, which are under 256.
constexpr int kBack = 0x1000;

}  // namespace key

struct KeyModifiers {
    bool control = false;
    bool shift = false;
    bool alt = false;
};

/// A key went down or up. It bubbles from the text field that has the focus, or targets the stage.
class KeyboardEvent : public Event {
public:
    static constexpr EventType<KeyboardEvent> kKeyDown{"keyDown"};
    static constexpr EventType<KeyboardEvent> kKeyUp{"keyUp"};

    KeyboardEvent(std::string_view type, int keyCode, int charCode = 0, KeyModifiers modifiers = {})
        : Event(type, true, true), _keyCode(keyCode), _charCode(charCode), _modifiers(modifiers) {}

    int keyCode() const { return _keyCode; }
    /// The character that the key types, or 0.
    int charCode() const { return _charCode; }
    bool ctrlKey() const { return _modifiers.control; }
    bool shiftKey() const { return _modifiers.shift; }
    bool altKey() const { return _modifiers.alt; }

private:
    int _keyCode;
    int _charCode;
    KeyModifiers _modifiers;
};

}  // namespace platform::classic
