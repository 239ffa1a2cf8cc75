#pragma once

#include <string_view>

namespace platform {

/// The game portal's analytics client. The desktop has no portal: each report is a line of the trace
/// channel, and nothing leaves the machine.
class AnalyticsClient {
public:
    void beginGame() const;
    void beginLevel(int level, int score, std::string_view state) const;
    void endLevel(int score, std::string_view state) const;
    void customMessage(std::string_view text) const;
};

}  // namespace platform
