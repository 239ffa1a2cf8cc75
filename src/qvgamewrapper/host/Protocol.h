/*
 * Fixes the spelling of the commands and messages as compile-time constants, so that both ends of
 * the exchange can compare the same text. The struct has no state and needs no instance. Its names
 * fall into two directions, with one event that stays on the client's side. Matching is by text,
 * so a value changed here must change in the game's client too.
 */
#pragma once

#include <string_view>

namespace qvgamewrapper {

/// The names that the container and a game's client exchange.
struct Protocol {
    // A std::string_view does not turn into a std::string by itself: to pass one of these
    // constants to Signaller::dispatch, wrap it in std::string(...).
    static constexpr std::string_view kClientClass = "com.quorvane.qvgameapi.QVGameAPI";

    // Commands, from the game.
    static constexpr std::string_view CMD_GAME_READY = "qvGameReady";
    static constexpr std::string_view CMD_LOG = "qvLog";
    static constexpr std::string_view CMD_RECEIVE_STAT = "qvReceiveStat";
    static constexpr std::string_view CMD_SHOW_LEADERBOARD = "qvShowLeaderBoard";
    // Unlike the other commands this one has no "qv" in front, so a filter on that prefix would
    // miss it.
    static constexpr std::string_view CMD_OPEN_APP_PURCHASE_PAGE = "openAppPurchasePage";
    static constexpr std::string_view CMD_SHOW_AD = "qvShowAd";
    static constexpr std::string_view CMD_REMOVE_AD = "qvRemoveAd";
    static constexpr std::string_view CMD_SHOW_NEXT_AD = "qvShowNextAd";
    static constexpr std::string_view CMD_CHANGE_PROFILE = "qvChangeProfile";
    static constexpr std::string_view CMD_UNLOCK_ACHIEVEMENT = "qvUnlockAchievement";
    static constexpr std::string_view CMD_GET_INSTALLED_APPS = "qvGetInstalledApps";
    static constexpr std::string_view CMD_PAUSE_GAME = "qvRequestPauseGame";
    static constexpr std::string_view CMD_RESUME_GAME = "qvRequestResumeGame";
    static constexpr std::string_view CMD_SHOW_MORE_GAMES = "qvRequestShowMoreGames";
    static constexpr std::string_view CMD_QUIT_GAME = "qvRequestQuitGame";

    // Messages, to the game.
    static constexpr std::string_view CMD_SET_PLATFORM = "qvSetPlatform";
    static constexpr std::string_view CONTAINER_GAME_PAUSING = "qvwGamePausing";
    static constexpr std::string_view CONTAINER_GAME_RESUMED = "qvwGameResumed";
    static constexpr std::string_view CONTAINER_MORE_GAMES_SHOWING = "qvwMoreGamesShowing";
    static constexpr std::string_view CONTAINER_MORE_GAMES_DISMISSED = "qvwMoreGamesDismissed";
    static constexpr std::string_view CONTAINER_GAME_QUITTING = "qvwGameQuitting";
    // This value and the next begin with "qv", not "qvw", so the prefix does not tell a message
    // from a command.
    static constexpr std::string_view CONTAINER_BACK_BUTTON_PRESSED = "qvUserPressedBackButton";
    static constexpr std::string_view CONTAINER_PROFILE_CHANGED = "qvProfileChanged";
    /// The client's own event; it never crosses.
    static constexpr std::string_view CONTAINER_CONTAINER_READY = "qvwContainerReady";
};

}  // namespace qvgamewrapper
