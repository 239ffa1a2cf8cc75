/*
 * Formats each report as one trace message and keeps no state, so the calls need no order.
 */
#include "platform/analytics/AnalyticsClient.h"

#include <string>

#include "platform/runtime/Runtime.h"

namespace platform {

void AnalyticsClient::beginGame() const {
    trace("analytics: begin game");
}

void AnalyticsClient::beginLevel(int level, int /*score*/, std::string_view /*state*/) const {
    trace("analytics: begin level " + std::to_string(level));
}

// The number in this message is the score, although `beginLevel` puts the level in the same place.
void AnalyticsClient::endLevel(int score, std::string_view /*state*/) const {
    trace("analytics: end level " + std::to_string(score));
}

void AnalyticsClient::customMessage(std::string_view text) const {
    trace("analytics: custom " + std::string(text));
}

}  // namespace platform
