/*
 * Turns a pointer script into inputs stamped with the frame they fall on, judges whether a hand
 * could keep up with them, and makes randomly displaced copies. Waits are not stored: they advance
 * the frame count that later inputs carry. The constructor lets no input in before the first
 * press, and shifted() relies on that to have drawn its values before it uses them.
 */
#include "levellab/Solution.h"

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

namespace levellab {
namespace {

using Kind = playtest::Command::Kind;

constexpr int kFramesToLook = 20;
constexpr int kFramesBetweenGestures = 10;
constexpr int kMaxShiftFrames = 2;
constexpr double kMaxShiftUnits = 6;

// The generator yields 32-bit values, so the result runs from 0 up to, but not including, 1.
double fraction(std::mt19937& random) {
    return static_cast<double>(random()) * 0x1p-32;
}

}  // namespace

Solution::Solution(std::string_view script) {
    int frame = 0;
    int gesture = -1;
    for (const playtest::Command& command : playtest::parseScript(script)) {
        if (command.kind == Kind::wait) {
            frame += command.number;
            continue;
        }
        if (command.kind == Kind::press) ++gesture;
        const bool isPointer =
            command.kind == Kind::press || command.kind == Kind::move || command.kind == Kind::release;
        if (!isPointer || gesture < 0) {
            throw playtest::ScriptError("line " + std::to_string(command.line) + ": not part of a gesture");
        }
        _inputs.push_back({frame, gesture, command});
    }
}

std::optional<std::string> Solution::strain() const {
    int earliest = kFramesToLook;
    for (const Input& input : _inputs) {
        if (input.command.kind == Kind::press && input.frame < earliest) {
            return "the press on line " + std::to_string(input.command.line) + " comes too soon";
        }
        // Every input moves the limit on, not just a release: after a release at frame 30 the next
        // press may come at frame 40 at the earliest.
        earliest = input.frame + kFramesBetweenGestures;
    }
    if (_inputs.empty() || _inputs.back().command.kind != Kind::release)
        return "it does not end with a release";
    return std::nullopt;
}

Solution Solution::shifted(std::mt19937& random) const {
    Solution shifted = *this;
    int frames = 0;
    platform::Point offset;
    for (Input& input : shifted._inputs) {
        if (input.command.kind == Kind::press) {
            // The product is below 5, so it truncates to 0 to 4 and the shift is -2 to 2. A
            // fraction of 0.5 gives 2.5, then 2, and so no shift.
            frames = static_cast<int>(fraction(random) * (2 * kMaxShiftFrames + 1)) - kMaxShiftFrames;
            // The root spreads the offsets evenly over the disc.
            const double distance = kMaxShiftUnits * std::sqrt(fraction(random));
            const double angle = 2 * std::numbers::pi * fraction(random);
            offset = {distance * std::cos(angle), distance * std::sin(angle)};
        }
        // Moves and releases reuse what was drawn at their press, so a gesture keeps its shape and
        // its timing.
        input.frame += frames;
        input.command.position.x += offset.x;
        input.command.position.y += offset.y;
    }
    return shifted;
}

}  // namespace levellab
