/*
 * Plays a script once for every combination of the values its ranges allow, recursing on the
 * leftmost range, and prints a mark for each, with one row per pass through the last range.
 */
#include "levellab/Search.h"

#include <iostream>
#include <regex>

#include "levellab/Attempt.h"

namespace levellab {
namespace {

// 3..9:2 gives 3, 5, 7 and 9. A step of zero does not match, as it would keep the loop from
// ending.
const std::regex kRange(R"((-?\d+)\.\.(-?\d+)(?::([1-9]\d*))?)");

void searchFrom(const std::string& script, const std::string& choices) {
    std::smatch range;
    if (!std::regex_search(script, range, kRange)) {
        std::cout << attemptAside(Solution(script)).mark();
        return;
    }
    const bool isLast = !std::regex_search(range.suffix().str(), kRange);
    const int step = range[3].matched ? std::stoi(range[3]) : 1;
    if (isLast) std::cout << choices << range.str() << '\t';
    for (int value = std::stoi(range[1]); value <= std::stoi(range[2]); value += step) {
        const std::string chosen = std::to_string(value);
        searchFrom(range.prefix().str().append(chosen).append(range.suffix()), choices + chosen + '\t');
    }
    if (isLast) std::cout << '\n' << std::flush;
}

}  // namespace

void search(const std::string& script) {
    searchFrom(script, "");
}

}  // namespace levellab
