/*
 * Translates an SDL key into a stage key: a code from a table of runs, a character and the
 * modifiers. The character comes from the text event waiting at the front of SDL's queue, or else
 * from the symbol, Shift and Caps Lock. keyOf() must therefore run before the next event is taken
 * from the queue.
 */
#include "platform/runtime/sdl/SdlKeys.h"

#include <array>

namespace platform {
namespace {

using namespace classic::key;

/// `count` keys in a row that have codes in a row.
struct KeyRun {
    // The first key of the run. Keypad 0 has a run to itself because SDL numbers it after keypad
    // 9.
    SDL_Keycode symbol;
    int code;
    int count = 1;
};

// clang-format off
constexpr auto kKeyRuns = std::to_array<KeyRun>({
    {SDLK_a, 'A', 26}, {SDLK_0, '0', 10}, {SDLK_F1, kF1, 12}, {SDLK_F13, kF1 + 12, 3},
    {SDLK_KP_0, kNumpad0}, {SDLK_KP_1, kNumpad0 + 1, 9}, {SDLK_KP_ENTER, kNumpadEnter},
    {SDLK_KP_MULTIPLY, kNumpadMultiply}, {SDLK_KP_PLUS, kNumpadAdd}, {SDLK_KP_MINUS, kNumpadSubtract},
    {SDLK_KP_PERIOD, kNumpadDecimal}, {SDLK_KP_DIVIDE, kNumpadDivide}, {SDLK_NUMLOCKCLEAR, kNumLock},
    {SDLK_BACKSPACE, kBackspace}, {SDLK_TAB, kTab}, {SDLK_CLEAR, kClear}, {SDLK_RETURN, kEnter},
    {SDLK_LSHIFT, kShift}, {SDLK_RSHIFT, kShift}, {SDLK_LCTRL, kControl}, {SDLK_RCTRL, kControl},
    {SDLK_LALT, kAlt}, {SDLK_RALT, kAlt}, {SDLK_CAPSLOCK, kCapsLock}, {SDLK_ESCAPE, kEscape},
    {SDLK_SPACE, kSpace}, {SDLK_PAGEUP, kPageUp}, {SDLK_PAGEDOWN, kPageDown}, {SDLK_END, kEnd},
    {SDLK_HOME, kHome}, {SDLK_LEFT, kLeft}, {SDLK_UP, kUp}, {SDLK_RIGHT, kRight}, {SDLK_DOWN, kDown},
    {SDLK_INSERT, kInsert}, {SDLK_DELETE, kDelete}, {SDLK_HELP, kHelp},
    {SDLK_SEMICOLON, kSemicolon}, {SDLK_EQUALS, kEquals}, {SDLK_COMMA, kComma}, {SDLK_MINUS, kMinus},
    {SDLK_PERIOD, kPeriod}, {SDLK_SLASH, kSlash}, {SDLK_BACKQUOTE, kBackquote}, {SDLK_QUOTE, kQuote},
    {SDLK_LEFTBRACKET, kLeftBracket}, {SDLK_BACKSLASH, kBackslash}, {SDLK_RIGHTBRACKET, kRightBracket},
});
// clang-format on

int codeOf(SDL_Keycode symbol) {
    for (const KeyRun& run : kKeyRuns) {
        // SDLK_c lies 2 into the run of letters, so it gives 'A' + 2, which is 'C'.
        if (symbol >= run.symbol && symbol < run.symbol + run.count) return run.code + (symbol - run.symbol);
    }
    return 0;
}

// Only the layout knows what Shift makes of a digit or a sign. SDL queues that text right behind the key,
// but none while Control is held.
int characterOf(const SDL_Keysym& symbol) {
    SDL_Event next;
    // Peeking leaves the event queued for its own handling. Only the very next event counts,
    // whatever its type, so text further back is not mistaken for this key's.
    const bool isTyped = SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
                         next.type == SDL_TEXTINPUT;
    // The length is in UTF-8 bytes, so only ASCII passes; "é" takes two and falls through.
    if (isTyped && SDL_strlen(next.text.text) == 1) return static_cast<unsigned char>(next.text.text[0]);

    const bool isShifted = (symbol.mod & KMOD_SHIFT) != 0;
    if (isShifted && symbol.sym == SDLK_BACKQUOTE) return '~';
    // Symbols above Delete (127), such as the arrows, have no ASCII character and give 0.
    const int character = symbol.sym <= SDLK_DELETE ? symbol.sym : 0;
    // Shift and Caps Lock cancel out: either alone makes 'a' an 'A', both leave it. Digits stay as
    // they are.
    return isShifted != ((symbol.mod & KMOD_CAPS) != 0) ? SDL_toupper(character) : character;
}

}  // namespace

Key keyOf(const SDL_Keysym& symbol) {
    // KMOD_CTRL, KMOD_SHIFT and KMOD_ALT each hold the bits of the left and the right key, so
    // either one counts.
    const auto has = [&](SDL_Keymod modifier) { return (symbol.mod & modifier) != 0; };
    return {codeOf(symbol.sym),
            characterOf(symbol),
            {.control = has(KMOD_CTRL), .shift = has(KMOD_SHIFT), .alt = has(KMOD_ALT)}};
}

}  // namespace platform
