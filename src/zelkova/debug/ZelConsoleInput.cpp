// The part of ZelConsole that edits and runs the command line.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/Text.h"
#include "zelkova/debug/ZelConsole.h"
#include "zelkova/debug/ZelDebugger.h"

namespace zelkova {
namespace {

using platform::classic::KeyboardEvent;
namespace key = platform::classic::key;

constexpr std::uint32_t kEchoColor = 0x80C4FC;
constexpr double kBlinkSeconds = 0.25;

bool typesWithoutModifiers(const KeyboardEvent& event, int charCode) {
    return event.charCode() == charCode && !event.ctrlKey() && !event.altKey() && !event.shiftKey();
}

// A '~' typed with Shift alone is no toggle and can go into the command line.
bool isToggleKey(const KeyboardEvent& event) {
    return typesWithoutModifiers(event, '`') ||
           (event.charCode() == '~' && event.ctrlKey() && event.shiftKey() && !event.altKey());
}

// The command line is UTF-8: a lead byte that gives the length, then six bits a byte.
void appendCharacter(std::string& text, std::uint32_t code) {
    constexpr std::uint32_t kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    // Each comparison that holds adds a byte. 0x20AC needs two extra: the lead is 0xE0 | 0x2, then
    // come 0x82 and 0xAC.
    const int extraBytes = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    text += static_cast<char>(kLeadBits[extraBytes] | code >> (6 * extraBytes));
    for (int index = extraBytes - 1; index >= 0; --index)
        text += static_cast<char>(0x80 | (code >> (6 * index) & 0x3F));
}

void removeLastCharacter(std::string& text) {
    while (!text.empty() && (text.back() & 0xC0) == 0x80) text.pop_back();
    // The loop has removed the trailing bytes, so this takes the lead byte or a plain ASCII
    // character. A two-byte character such as C3 A9 thus goes as a whole.
    if (!text.empty()) text.pop_back();
}

}  // namespace

void ZelConsole::update() {
    // Key presses change only the string; this puts it on screen at the next frame. The blink
    // below therefore shows one frame after it flips.
    _tfInput->setText("> " + _commandStr + (_cursorVisible ? "_" : ""));
    _blinkInterval -= ZelG::elapsed;
    if (_blinkInterval > 0) return;
    _cursorVisible = !_cursorVisible;
    _blinkInterval = kBlinkSeconds;
}

void ZelConsole::keyDownHandler(const KeyboardEvent& event) {
    if (isToggleKey(event)) {
        if (ZelG::debugger) ZelG::debugger->toggle();
    } else if (visible()) {
        edit(event);
    }
}

void ZelConsole::edit(const KeyboardEvent& event) {
    // Enter, Escape and Backspace have character codes of their own, so they must be caught before
    // the last branch, which would type them into the line.
    if (typesWithoutModifiers(event, key::kEnter)) {
        execute();
    } else if (typesWithoutModifiers(event, key::kEscape)) {
        hide();
    } else if (typesWithoutModifiers(event, key::kBackspace)) {
        removeLastCharacter(_commandStr);
        showCursor();
    } else if (event.keyCode() == key::kUp || event.keyCode() == key::kDown) {
        // With no history the ring holds only the empty line, and a step would wipe what has been
        // typed.
        if (!_history.isEmpty())
            _commandStr = event.keyCode() == key::kUp ? _history.older() : _history.newer();
    } else if (event.keyCode() == key::kPageUp) {
        scrollUp();
    } else if (event.keyCode() == key::kPageDown) {
        scrollDown();
    } else if (event.charCode() > 0) {
        appendCharacter(_commandStr, event.charCode());
        showCursor();
    }
}

// Restarting the interval keeps the cursor lit while typing goes on.
void ZelConsole::showCursor() {
    _cursorVisible = true;
    _blinkInterval = kBlinkSeconds;
}

void ZelConsole::execute() {
    std::vector<std::string> words = platform::split(_commandStr, ' ');
    const std::string name = words.front();
    // Leaves before the line is stored, echoed or emptied.
    if (name.empty()) return;
    words.erase(words.begin());

    // Must come before the echo, which empties `_commandStr`.
    _history.add(_commandStr);
    appendLine("> " + std::exchange(_commandStr, ""), kEchoColor);

    constexpr std::pair<std::string_view, void (ZelConsole::*)()> kBuiltIns[] = {
        {"-clear", &ZelConsole::clear},
        {"-help", &ZelConsole::help},
        {"-regs", &ZelConsole::registeredCommands},
        {"-sys", &ZelConsole::systemInfo},
    };
    // Built-in names are tried before the registry, so a registered command with the same name
    // isn't reached from here. Words after these four are ignored; "-gc" is handled apart because
    // it takes its words as labels.
    for (const auto& [builtInName, run] : kBuiltIns) {
        if (name == builtInName) return (this->*run)();
    }
    if (name == "-gc") return garbageCollector(std::move(words));
    _commands.run(name, words);
}

}  // namespace zelkova
