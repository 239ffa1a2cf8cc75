/*
 * Finds a key's code by its name in a table of rows, where a name's code is the row's first code
 * plus the name's place in the row. The order within a row therefore matters: a name put in the
 * middle shifts the codes of all that follow it.
 */
#include "playtest/KeyNames.h"

#include <array>
#include <string>

#include "platform/classic/KeyboardEvent.h"
#include "platform/runtime/Text.h"

namespace playtest {
namespace {

using namespace platform::classic::key;

/// Names of keys whose codes follow each other.
struct KeyRow {
    int firstCode;
    std::string_view names;
};

// A gap in the codes needs a new row. Rows may also start at the same code to give a key a second
// name: "5" and "five" both come to '0' + 5, which is 53.
constexpr auto kKeyRows = std::to_array<KeyRow>({
    {'A', "a b c d e f g h i j k l m n o p q r s t u v w x y z"},
    {'0', "0 1 2 3 4 5 6 7 8 9"},
    {'0', "zero one two three four five six seven eight nine"},
    {kNumpad0, "numpad_0 numpad_1 numpad_2 numpad_3 numpad_4 numpad_5 numpad_6 numpad_7 numpad_8 numpad_9"},
    {kNumpadMultiply, "numpad_multiply numpad_add numpad_enter numpad_subtract numpad_decimal numpad_divide"},
    {kF1, "f1 f2 f3 f4 f5 f6 f7 f8 f9 f10 f11 f12"},
    {kSemicolon, "colon equals less_than underscore greater_than question_mark tilde"},
    {kLeftBracket, "open_bracket backward_slash closed_bracket quotes"},
    {kBackspace, "backspace tab"},
    {kClear, "clear enter"},
    {kShift, "shift control alt"},
    {kCapsLock, "caps_lock"},
    {kEscape, "esc"},
    {kEscape, "escape"},
    {kSpace, "space"},
    {kSpace, "spacebar page_up page_down end home left up right down"},
    {kInsert, "insert delete help"},
    {kNumLock, "num_lock"},
});

}  // namespace

// The table is in lower case, so only the wanted name has to be lowered. "Page_Down" is two places
// after "spacebar" and gives kSpace + 2.
std::optional<int> keyCodeNamed(std::string_view name) {
    const std::string wanted = platform::toLower(name);
    for (const KeyRow& row : kKeyRows) {
        int code = row.firstCode;
        for (const std::string& candidate : platform::split(row.names, ' ')) {
            if (candidate == wanted) return code;
            ++code;
        }
    }
    return std::nullopt;
}

}  // namespace playtest
