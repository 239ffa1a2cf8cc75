#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/EventDispatcher.h"
#include "qvgameapi/CoinsAPI.h"
#include "qvgameapi/GamedataAPI.h"
#include "qvgameapi/events/QVGameEvent.h"

namespace platform {
class ModuleContext;
namespace classic {
class Stage;
}
}  // namespace platform

namespace qvgameapi {

/// The game's only door to its container: commands and named operations go out through it, and the
/// container's messages arrive on it as events.
///
/// The class-level operations throw std::logic_error while there is no instance. Every crossing is a plain
/// call, and they nest: `requestQuit` returns with the client already disposed.
///
/// Its events go through a dispatcher that it keeps to itself rather than derives from, so that every
/// listener passes through its record, which disposal clears.
class QVGameAPI {
public:
    using Listener = ::platform::Listener<QVGameEvent>;
    using Text = std::optional<std::string>;

    static constexpr std::string_view VERSION = "0.1.3";
    static constexpr std::string_view STAT_TYPE_MIN = "min";
    static constexpr std::string_view STAT_TYPE_MAX = "max";
    static constexpr std::string_view STAT_TYPE_REPLACE = "replace";

    /// Enters this class in the module's registry, where the container looks for it. For the module's entry.
    static void registerClass(::platform::ModuleContext& context);

    /// The id is in lower case, without blanks.
    static std::shared_ptr<QVGameAPI> create(::platform::classic::Stage& stage, std::string gameId);
    static std::shared_ptr<QVGameAPI> getInstance();
    /// Only for `create`; it throws for anyone else.
    QVGameAPI(::platform::classic::Stage& stage, std::string gameId);

    /// Listeners stay until they are removed or the client is disposed.
    static void addEventListener(QVGameEvent::Type type, const Listener& listener,
                                 ::platform::ListenerOptions options = {});
    void removeEventListener(std::string_view type, const ::platform::AnyListener& listener,
                             bool useCapture = false);
    /// Leaves the client's own record of the listener in place.
    void removeSuperListener(std::string_view type, const ::platform::AnyListener& listener,
                             bool useCapture = false);
    bool hasEventListener(std::string_view type) const { return _events->hasEventListener(type); }

    /// The game's half of the handshake. Messages that come before it are dropped.
    static void gameReady();
    bool isContainerReady() const;

    // Commands. They throw std::logic_error until the container has bound the client.

    static void log(const std::string& text) { send(CMD_LOG, {text}); }
    static void setFrameRate(double rate) { send(CMD_SET_FRAME_RATE, {rate}); }
    static void setStageQuality(const std::string& quality) { send(CMD_SET_STAGE_QUALITY, {quality}); }
    static void changeProfile() { send(CMD_CHANGE_PROFILE); }
    static void openAppPurchasePage(const std::string& packageId) {
        getInstance()->openAppPurchagePage(packageId);
    }
    static void showAd(double x, double y) { send(CMD_SHOW_AD, {x, y}); }
    static void removeAd() { send(CMD_REMOVE_AD); }
    static void showNextAd() { send(CMD_SHOW_NEXT_AD); }
    static void customCommand(const std::string& name) { send("customCommand", {name}); }
    static void showMoreGames() { send(CMD_SHOW_MORE_GAMES); }
    static void requestPause() { send(CMD_PAUSE_GAME); }
    static void requestResume() { send(CMD_RESUME_GAME); }
    static void requestQuit() { send(CMD_QUIT_GAME); }
    void openAppPurchagePage(const std::string& packageId) {
        containerDispatch(CMD_OPEN_APP_PURCHASE_PAGE, {packageId});
    }
    void showLeaderboard(const std::string& board) { containerDispatch(CMD_SHOW_LEADERBOARD, {board}); }
    /// Throws std::invalid_argument for a type that is none of the three.
    void submitStat(const std::string& name, std::int32_t value, bool flag = true,
                    std::string_view type = STAT_TYPE_MAX);

    // Operations by name. Where the container has no answer they give false or no text.

    static bool isPackageInstalled(const std::string& packageId);
    static bool usingGameServices() { return call("usingGameServices").toBool(); }
    static Text getGameServicesName() { return call("getGameServicesName").to<Text>(); }
    static void displayScoreboard(const std::string& board) { call("displayScoreboard", {board}); }
    static void hideScoreboard() { call("hideScoreboard"); }
    static void submitScore(const std::string& board, double score, const std::string& data) {
        call("submitScore", {board, score, data});
    }
    static void grantAchievement(const std::string& id) { call("grantAchievement", {id}); }
    static void showAchievements() { call("showAchievements"); }
    static bool hasAchievement(const std::string& id) { return call("hasAchievement", {id}).toBool(); }
    static void initChartBoost(const std::string& appId, const std::string& signature) {
        call("initChartBoost", {appId, signature});
    }
    static void chartBoostShowInterstitial(const std::string& location = "") {
        call("chartBoostShowInterstitial", {location});
    }
    static void chartBoostShowMoreApps() { call("chartBoostShowMoreApps"); }
    static void show3rdPartyAd(const std::string& placement = "", const std::string& extra = "") {
        call("showAdvertisement", {placement, extra});
    }
    static Text getFilePath(const std::string& fileName);
    static void initPocketChange(const std::string& appId) { call("initPocketChange", {appId}); }
    static void showRewardScreen() { call("showRewardScreen"); }
    static void showShopScreen() { call("showShopScreen"); }
    static void showMorePocketChangeGames() { call("showMorePocketChangeGames"); }
    static void showRewardsOverlay(const std::string& first, const std::string& second) {
        call("showRewardsOverlay", {first, second});
    }
    static void hideRewardsOverlay() { call("hideRewardsOverlay"); }

    // For the container.

    static void __containerReady(const ::platform::Value::Function& callback);
    static void __onContainerMessage(const std::string& name, const ::platform::Value::List& arguments);
    static void __dispose();

    /// The container writes these three as it binds the client.
    static std::string platform;
    static std::string playerName;
    static inline ::platform::Value::Object wrapperAPI;
    /// While it is set, the container hands the Back key to the game.
    static inline bool gameHandlesBackButton = false;

    static constexpr CoinsAPI coins{};
    /// Null until `create`.
    static inline std::shared_ptr<GamedataAPI> gamedata;

    ::platform::classic::Stage& stage;
    const std::string gameId;

private:
    static constexpr std::string_view CMD_GAME_READY = "qvGameReady";
    static constexpr std::string_view CMD_LOG = "qvLog";
    static constexpr std::string_view CMD_RECEIVE_STAT = "qvReceiveStat";
    static constexpr std::string_view CMD_SET_FRAME_RATE = "qvSetFrameRate";
    static constexpr std::string_view CMD_SET_STAGE_QUALITY = "qvSetStageQuality";
    static constexpr std::string_view CMD_SHOW_LEADERBOARD = "qvShowLeaderBoard";
    static constexpr std::string_view CMD_OPEN_APP_PURCHASE_PAGE = "openAppPurchasePage";
    static constexpr std::string_view CMD_SHOW_AD = "qvShowAd";
    static constexpr std::string_view CMD_REMOVE_AD = "qvRemoveAd";
    static constexpr std::string_view CMD_SHOW_NEXT_AD = "qvShowNextAd";
    static constexpr std::string_view CMD_CHANGE_PROFILE = "qvChangeProfile";
    static constexpr std::string_view CMD_SHOW_MORE_GAMES = "qvRequestShowMoreGames";
    static constexpr std::string_view CMD_PAUSE_GAME = "qvRequestPauseGame";
    static constexpr std::string_view CMD_RESUME_GAME = "qvRequestResumeGame";
    static constexpr std::string_view CMD_QUIT_GAME = "qvRequestQuitGame";

    /// It does not keep the listener, so that one added weakly still goes with its owner.
    struct ListenerContainer {
        bool equals(std::string_view otherType, const ::platform::AnyListener& other,
                    bool otherCapture) const;
        void dispose(QVGameAPI& target) const;

        std::string type;
        std::weak_ptr<::platform::CallbackSlot> listener;
        bool useCapture;
    };

    static void send(std::string_view command, ::platform::Value::List arguments = {});
    static ::platform::Value call(std::string_view operation, ::platform::Value::List arguments = {});
    static void completeHandshake();
    static void release();
    void containerDispatch(std::string_view command, ::platform::Value::List arguments = {}) const;
    void dispatchEvent(QVGameEvent::Type type) const;

    // Shared, so that a dispatch outlives a disposal by one of its listeners.
    std::shared_ptr<::platform::EventDispatcher> _events = std::make_shared<::platform::EventDispatcher>();
    std::vector<ListenerContainer> _activeListeners;
};

}  // namespace qvgameapi
