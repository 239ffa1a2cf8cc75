/*
 * Prints the wanted figures as table rows, each value beside its limit and baseline, and remembers
 * a miss for the exit code.
 */
#include "bench/Report.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace bench {

Report::Report(std::vector<std::string> names) : _names(std::move(names)) {
    std::puts("figure      measured      at most     baseline");
}

bool Report::wants(std::string_view name) const {
    return _names.empty() || std::ranges::find(_names, name) != _names.end();
}

void Report::add(const Figure& figure) {
    if (!wants(figure.name)) return;
    const bool isMet = figure.value <= figure.limit;
    // A value at its limit passes, and a miss sticks whatever comes later.
    _hasMiss |= !isMet;

    std::printf("%-9s", figure.name.c_str());
    for (const double number : {figure.value, figure.limit, figure.baseline})
        std::printf("%8.*f %-4s", figure.unit.decimals, number * figure.unit.scale, figure.unit.symbol);
    std::printf("%-7s %s\n", isMet ? "ok" : "MISSED", figure.description.c_str());
    // Without this, redirected output would show finished rows late.
    std::fflush(stdout);
}

}  // namespace bench
