#pragma once

#include <deque>
#include <optional>
#include <string_view>

namespace game {

/// What is left of an input-replay file: two heading lines, then one entry a line.
class Replay {
public:
    struct Entry {
        /// "Level" or "Death" with the level in `a`, "MouseButton" with its state, or "MousePos" with x and
        /// y.
        std::string_view kind;
        int a = 0;
        int b = 0;

        bool operator==(const Entry&) const = default;
    };

    /// An hour of frames: no position is repeated more often.
    static constexpr int kMaxRepeats = 30 * 60 * 60;

    /// Any text will do: what is not a number reads as 0.
    explicit Replay(std::string_view text = {});

    std::optional<Entry> current() const;
    void advance();

private:
    struct Run {
        Entry entry;
        int count = 1;
    };

    void readLine(std::string_view line);
    void readPosition(std::string_view line);

    std::deque<Run> _runs;
};

}  // namespace game
