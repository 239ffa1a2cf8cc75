/*
 * Forwards notification requests to the native extension and remembers the delay last set, so that
 * a forced check can lift and restore it.
 */
#include "qvgamewrapper/bridges/QVNotification.h"

#include "qvgamewrapper/PerRun.h"
#include "qvgamewrapper/bridges/ExtensionBridge.h"

namespace qvgamewrapper {
namespace {

struct Bridge : ExtensionBridge {
    Bridge() : ExtensionBridge("com.quorvane.notifications", "QVNotification") {}

    int checkDelay = QVNotification::DELAY_DAY;
};

}  // namespace

void QVNotification::initNotifications(const std::string& platformName, const std::string& deviceId) {
    perRun<Bridge>().call("initNotifications", {platformName, deviceId});
}

void QVNotification::setCheckDelay(int delay) {
    perRun<Bridge>().checkDelay = delay;
    perRun<Bridge>().call("setCheckDelay", {delay});
}

void QVNotification::checkNotifications(bool force) {
    // Read before the delay is lifted, because setCheckDelay overwrites it. With an hour set, a
    // forced check sends 0, checks, then sends 3600000 again.
    const int delay = perRun<Bridge>().checkDelay;
    if (force) setCheckDelay(DELAY_NONE);
    perRun<Bridge>().call("checkNotifications");
    if (force) setCheckDelay(delay);
}

}  // namespace qvgamewrapper
