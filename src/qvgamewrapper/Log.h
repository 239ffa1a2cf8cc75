#pragma once

#include <functional>
#include <string>
#include <utility>

namespace qvgamewrapper {

/// A log sink. Every line goes to the trace channel and, where there is one, to the test console. Errors
/// also go to standard error, so that a player without the console sees why the window is empty.
class Log {
public:
    static constexpr int kInfo = 0;
    static constexpr int kError = 2;

    using Console = std::function<void(const std::string& message, int level)>;

    Log() = default;
    explicit Log(Console console) : _console(std::move(console)) {}

    void operator()(const std::string& message, int level = kInfo) const;

private:
    Console _console;
};

}  // namespace qvgamewrapper
