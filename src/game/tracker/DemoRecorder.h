#pragma once

#include <string>

#include "platform/analytics/AnalyticsClient.h"

namespace game {

/// Holds the game's one analytics client, and sends it a marker at the start of each level.
class DemoRecorder {
public:
    DemoRecorder() = delete;

    static void BeginLevel(int level);
    static void DeathLevel(int level);

    static inline platform::AnalyticsClient tracker;

private:
    static void ManageAndSend(const std::string& suffix = "");
};

}  // namespace game
