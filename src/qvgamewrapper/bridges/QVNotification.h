#pragma once

#include <string>

namespace qvgamewrapper {

/// The bridge to the notification service. Delays are in milliseconds.
class QVNotification {
public:
    static constexpr int DELAY_NONE = 0;
    static constexpr int DELAY_MINUTE = 60'000;
    static constexpr int DELAY_HOUR = 3'600'000;
    static constexpr int DELAY_DAY = 86'400'000;

    static void initNotifications(const std::string& platformName, const std::string& deviceId);
    static void setCheckDelay(int delay);
    /// A forced check runs at once, whatever the delay.
    static void checkNotifications(bool force = false);
};

}  // namespace qvgamewrapper
