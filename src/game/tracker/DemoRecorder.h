#pragma once

#include <string>

#include "platform/analytics/AnalyticsClient.h"

namespace game {

/// Holds the game's one analytics client, and sends it a marker at the start of each level. It can also
/// record four keys as runs of like frames, which travel with the markers; the game records none.
class DemoRecorder {
public:
    DemoRecorder() = delete;

    static void BeginLevel(int level);
    static void DeathLevel(int level);

    /// Records one frame. The runs are sent once they fill a message, or cover ten seconds.
    static void RegisterKeys(bool key1, bool key2, bool key3, bool key4);
    /// The pointer is not recorded.
    static void RegisterMousePos(int /*x*/, int /*y*/) {}
    static void RegisterMouseDown() {}
    static void RegisterMouseUp() {}

    static inline platform::AnalyticsClient tracker;

private:
    static void ManageAndSend(const std::string& suffix = "");
};

}  // namespace game
