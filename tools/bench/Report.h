#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bench {

struct Unit {
    const char* symbol;
    /// Of these to the second, the byte or the whole.
    double scale;
    int decimals;
};

struct Figure {
    std::string name;
    Unit unit;
    double value;
    double limit;
    double baseline;
    /// Says what was measured, and what the baseline is.
    std::string description;
};

/// Prints the figures that were asked for, a line each, as they come.
class Report {
public:
    /// No names ask for every figure.
    explicit Report(std::vector<std::string> names);

    bool wants(std::string_view name) const;
    void add(const Figure& figure);
    bool hasMiss() const { return _hasMiss; }

private:
    std::vector<std::string> _names;
    bool _hasMiss = false;
};

}  // namespace bench
