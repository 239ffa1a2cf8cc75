#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace zelkova {

/// The command lines that were run, each once. The walk through them is a ring that includes the empty
/// new line.
class ZelCommandHistory {
public:
    bool isEmpty() const { return _lastCommands.empty(); }

    /// A line that is there already changes nothing, not even the position.
    void add(const std::string& line) {
        if (std::find(_lastCommands.begin(), _lastCommands.end(), line) != _lastCommands.end()) return;
        _lastCommands.push_back(line);
        _lastIndex = _lastCommands.size();
    }

    std::string older() { return moveBy(_lastCommands.size()); }
    std::string newer() { return moveBy(1); }

private:
    std::string moveBy(std::size_t steps) {
        _lastIndex = (_lastIndex + steps) % (_lastCommands.size() + 1);
        return _lastIndex < _lastCommands.size() ? _lastCommands[_lastIndex] : "";
    }

    std::vector<std::string> _lastCommands;  // oldest first
    std::size_t _lastIndex = 0;
};

}  // namespace zelkova
