#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Geometry.h"

namespace playtest {

/// One line of a script, with whichever argument its kind takes.
struct Command {
    enum class Kind { wait, until, press, move, release, key, type, back, deactivate, activate, shot, level };

    Kind kind = Kind::wait;
    /// A number of frames, a key code or a level.
    int number = 0;
    /// In design units.
    platform::Point position;
    std::string text;
    /// Counted from 1.
    int line = 0;

    bool operator==(const Command&) const = default;
};

using Script = std::vector<Command>;

/// A line that is no command. The message names the line.
class ScriptError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads one command a line; `#` starts a comment. Throws ScriptError.
Script parseScript(std::string_view text);

}  // namespace playtest
