#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/extensions/Extension.h"
#include "qvgamewrapper/bridges/PackageInfo.h"

namespace qvgamewrapper {

/// The bridge to the device-tools extension. Without it, or when a call fails, an operation does nothing.
class WrapperTools {
public:
    /// The hash of the best device-specific text there is; "Unknown" when that is a stored text that can be
    /// neither read nor written.
    static std::string getDeviceID();
    static std::string getAndroidID();

    static void logDebug(const std::string& tag, const std::string& message);
    static void logError(const std::string& tag, const std::string& message);
    static void makeToast(const std::string& text);
    static void launchNabiStore(const std::string& appId);

    /// These give nothing without the extension, and throw when its call fails or gives no text.
    static std::optional<std::vector<PackageInfo>> getInstalledPackages();
    static std::optional<std::vector<std::string>> getInstalledPackageIDs();
    static std::optional<std::vector<std::string>> getInstalledPackageLabels();

    static void initGameCircle(bool leaderboards = true, bool achievements = true, bool whispersync = false);
    static void submitGameCircleScore(const std::string& scoreboardId, int score,
                                      const std::string& userData);
    static void showGameCircleScoreboard(const std::string& scoreboardId);
    static void setGameCircleAchievementProgress(const std::string& achievementId, double progress);
    static void showGameCircleAchievements();

    static void initPocketChange(const std::string& appId);
    static void initPocketChangeInTestMode(const std::string& appId);
    static void showPocketChangeRewards();
    static void showPocketChangeShop();
    static bool tinyCoRunPromotion();

    /// From now on the extension's status events are written to the device log.
    static void initChartBoost(const std::string& appId, const std::string& appSignature);
    static void onStatus(const platform::StatusEvent& event) { logDebug("EVENT", event.code); }
    static void chartBoostShowInterstitial(const std::string& name = "");
    static void chartBoostShowMoreApps();

    static void initMouseEvents();
    /// -1 when there is no answer.
    static double getMouseX();
    static double getMouseY();
};

}  // namespace qvgamewrapper
