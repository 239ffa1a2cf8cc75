/*
 * Parses the text of a replay into a queue of runs, each an entry with the number of times it is
 * to be given. The constructor skips the headings and passes each line to `readLine`, which
 * handles markers itself and leaves the rest to `readPosition`. Afterwards `current` looks at the
 * front run and `advance` uses it up one repeat at a time.
 */
#include "game/tracker/Replay.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/runtime/Text.h"

namespace game {
namespace {

constexpr std::size_t kHeadingLines = 2;
constexpr int kCoordinateCharacters = 3;

int integerOf(std::string_view text) {
    return platform::toInt32(platform::textToNumber(text));
}

// Takes a coordinate's characters off the front of UTF-8 text; none when there are too few.
std::optional<int> takeCoordinate(std::string_view& text) {
    // `end` counts bytes while the loop counts characters: the inner loop steps over UTF-8
    // continuation bytes, so a character of several bytes is never cut. On failure `text` is left
    // as it was.
    std::size_t end = 0;
    for (int count = 0; count < kCoordinateCharacters; ++count) {
        if (end++ == text.size()) return std::nullopt;
        while (end < text.size() && (text[end] & 0xC0) == 0x80) ++end;
    }
    const int coordinate = integerOf(text.substr(0, end));
    text.remove_prefix(end);
    return coordinate;
}

}  // namespace

Replay::Replay(std::string_view text) {
    // The last piece has no line feed after it, so it is no line.
    const std::vector<std::string> pieces = platform::split(text, '\n');
    for (std::size_t index = kHeadingLines; index + 1 < pieces.size(); ++index) readLine(pieces[index]);
}

std::optional<Replay::Entry> Replay::current() const {
    return _runs.empty() ? std::nullopt : std::optional(_runs.front().entry);
}

void Replay::advance() {
    // Queued counts are at least 1, which this relies on: a run queued with 0 would step past zero
    // and stay at the front.
    if (!_runs.empty() && --_runs.front().count == 0) _runs.pop_front();
}

void Replay::readLine(std::string_view line) {
    constexpr std::pair<std::string_view, std::string_view> kMarkers[] = {{"L_", "Level"}, {"D_", "Death"}};
    for (const auto& [marker, kind] : kMarkers) {
        // The marker may stand anywhere in the line, and "L_" is tried before "D_". `kind` refers
        // to a string literal, so an entry stays valid after the replay is gone.
        if (const std::size_t at = line.find(marker); at != line.npos) {
            _runs.push_back({{kind, integerOf(line.substr(at + marker.size()))}});
            return;
        }
    }
    // Only what follows the last quote counts, and a line that ends in a quote gives no entry.
    if (const std::size_t quote = line.rfind('"'); quote != line.npos) {
        if (quote + 1 < line.size()) readPosition(line.substr(quote + 1));
    } else if (line.find("begin_game") == line.npos) {
        readPosition(line);
    }
}

void Replay::readPosition(std::string_view line) {
    std::string_view rest = line;
    const std::optional<int> x = takeCoordinate(rest);
    const std::optional<int> y = takeCoordinate(rest);
    // "1202355" gives x 120, y 235 and a count of 5, and "120235" a count of 1. A line with fewer
    // than six characters, such as "1", is read whole as a button state.
    if (!x || !y) {
        _runs.push_back({{"MouseButton", integerOf(line)}});
    } else if (const int count = rest.empty() ? 1 : integerOf(rest); count > 0) {
        _runs.push_back({{"MousePos", *x, *y}, std::min(count, kMaxRepeats)});
    }
}

}  // namespace game
