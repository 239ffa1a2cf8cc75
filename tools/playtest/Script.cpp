/*
 * Turns script text into commands with a table that gives each command word its kind, a function
 * to read its argument, and the wording for an error. parseScript() cuts the text into lines, and
 * parseCommand() looks up the first word and hands the rest to that row's reader. A reader stores
 * what it reads in the command and returns false if the argument does not fit, which becomes a
 * ScriptError naming the line.
 */
#include "playtest/Script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

#include "platform/runtime/Text.h"
#include "playtest/KeyNames.h"

namespace playtest {
namespace {

using Kind = Command::Kind;

constexpr std::string_view kBlanks = " \t";
constexpr int kLastLevel = 30;

std::pair<std::string_view, std::string_view> splitOffWord(std::string_view text) {
    // Without a blank the search gives npos, which the minimum turns into the text's length. The
    // rest is then empty, where substr() would throw for npos.
    const std::size_t end = std::min(text.find_first_of(kBlanks), text.size());
    return {text.substr(0, end), platform::trim(text.substr(end))};
}

bool readNothing(std::string_view text, Command&) {
    return text.empty();
}

bool readCount(std::string_view text, Command& command) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), command.number);
    // from_chars stops at the first character it cannot use, so the end is checked too: "12a"
    // reads as 12 but is refused. An empty text or a number too large for an int gives an error
    // code.
    return error == std::errc() && end == text.data() + text.size() && command.number >= 0;
}

bool readLevel(std::string_view text, Command& command) {
    return readCount(text, command) && command.number >= 1 && command.number <= kLastLevel;
}

bool readPosition(std::string_view text, Command& command) {
    const auto [x, y] = splitOffWord(text);
    command.position = {platform::textToNumber(x), platform::textToNumber(y)};
    // An empty y is tested on its own, so "press 10" fails whatever number is made of no text.
    return !y.empty() && std::isfinite(command.position.x) && std::isfinite(command.position.y);
}

bool readText(std::string_view text, Command& command) {
    command.text = text;
    return !text.empty();
}

bool readKey(std::string_view text, Command& command) {
    // Zero stands for a name that was not found.
    command.number = keyCodeNamed(text).value_or(0);
    return command.number != 0;
}

struct Syntax {
    std::string_view name;
    Kind kind;
    bool (*read)(std::string_view, Command&);
    std::string_view takes;
};

constexpr auto kSyntaxes = std::to_array<Syntax>({
    {"wait", Kind::wait, readCount, "a number of frames"},
    {"until", Kind::until, readText, "a text"},
    {"press", Kind::press, readPosition, "an x and a y"},
    {"move", Kind::move, readPosition, "an x and a y"},
    {"release", Kind::release, readNothing, "nothing"},
    {"key", Kind::key, readKey, "the name of a key"},
    {"type", Kind::type, readText, "a text"},
    {"back", Kind::back, readNothing, "nothing"},
    {"deactivate", Kind::deactivate, readNothing, "nothing"},
    {"activate", Kind::activate, readNothing, "nothing"},
    {"shot", Kind::shot, readText, "a file name"},
    {"level", Kind::level, readLevel, "a level from 1 to 30"},
});

Command parseCommand(std::string_view text, int line) {
    const auto [name, argument] = splitOffWord(text);
    const std::string place = "line " + std::to_string(line) + ": '" + std::string(name) + "' ";

    // The word must match exactly, so "Press" is not a command.
    const auto syntax = std::ranges::find(kSyntaxes, name, &Syntax::name);
    if (syntax == kSyntaxes.end()) throw ScriptError(place + "is not a command");
    Command command{.kind = syntax->kind, .line = line};
    if (!syntax->read(argument, command)) throw ScriptError(place + "takes " + std::string(syntax->takes));
    return command;
}

}  // namespace

Script parseScript(std::string_view text) {
    Script script;
    int number = 0;
    for (const std::string& line : platform::split(text, '\n')) {
        // Blank lines and comments are counted as well, so that the numbers in messages agree with
        // the file.
        ++number;
        // The comment is cut off before trimming, so a line with nothing else comes out empty and
        // is skipped. Without a '#' the whole line is kept. An argument cannot contain one: "until
        // a#b" waits for "a".
        const std::string_view command = platform::trim(std::string_view(line).substr(0, line.find('#')));
        if (!command.empty()) script.push_back(parseCommand(command, number));
    }
    return script;
}

}  // namespace playtest
