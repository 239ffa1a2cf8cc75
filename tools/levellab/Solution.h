#pragma once

#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/Script.h"

namespace levellab {

/// The pointer's part of a script, as gestures on a time line that starts when the level is built.
class Solution {
public:
    struct Input {
        /// How many frames have run before it.
        int frame;
        /// Counted from 0; each press begins the next.
        int gesture;
        playtest::Command command;
    };

    /// Throws playtest::ScriptError for anything but waits and the pointer's commands.
    explicit Solution(std::string_view script);

    const std::vector<Input>& inputs() const { return _inputs; }
    int gestureCount() const { return _inputs.empty() ? 0 : _inputs.back().gesture + 1; }

    /// What it asks that a hand cannot do, if anything.
    std::optional<std::string> strain() const;
    /// As a hand would play it: each gesture up to 2 frames early or late and up to 6 units off.
    Solution shifted(std::mt19937& random) const;

private:
    std::vector<Input> _inputs;
};

}  // namespace levellab
