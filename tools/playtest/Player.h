#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "playtest/Script.h"

namespace playtest {

/// Plays the app of the current run as a player can: through its input, its screen and its trace channel.
/// A command that fails throws std::runtime_error. A script ends when the app exits.
class Player {
public:
    /// `traceLines` is where the run collects its trace channel; it must outlive the player.
    explicit Player(const std::vector<std::string>& traceLines) : _traceLines(traceLines) {}

    /// An error's message names the command's line.
    void play(const Script& script);
    void perform(const Command& command);
    bool hasAppExited() const;

    void wait(int frames);
    /// Runs until a trace line contains the text. The lines that count are those after the last `wait`, or
    /// after the line that the last `until` found, so input may be followed by a wait for its own effect.
    void until(std::string_view text);

    /// Positions are in design units.
    void press(platform::Point position);
    void move(platform::Point position);
    void release();
    /// Presses the key and lets it go.
    void key(int code);

    /// From start-up, taps through the menus into an unlocked level. It returns as the level is built and
    /// before its first frame, just as waiting for "analytics: begin level" does on any other way in. A
    /// level that does not begin fails, and one that the save keeps locked fails saying so.
    void level(int number);

private:
    void tap(platform::Point position);
    bool hasTraced(std::string_view text) const;

    const std::vector<std::string>& _traceLines;
    std::size_t _linesSeen = 0;
};

}  // namespace playtest
