#pragma once

#include <string>

#include "qvgamewrapper/apis/APICall.h"

namespace qvgamewrapper {

/// The client of the game-data web service: numbered statistics and e-mail subscriptions. In multi-game
/// mode it also times each game played from the picker, a combo game.
class QVGameDataAPI {
public:
    static constexpr int STAT_APP_STARTED = 1;
    static constexpr int STAT_APP_ERROR = 2;
    static constexpr int STAT_MOREGAMES_OPEN = 3;
    static constexpr int STAT_MOREGAMES_FOLLOW_LINK = 4;
    static constexpr int STAT_ADVERT_FOLLOW = 5;
    static constexpr int STAT_HANDLE_URL = 6;
    static constexpr int STAT_OPEN_APP_PURCHASE_PAGE = 7;
    static constexpr int STAT_GAME_PLAY = 8;
    static constexpr int STAT_ADVERT_VIEW = 9;
    static constexpr int STAT_COMBOGAME_LOAD = 31;
    static constexpr int STAT_COMBOGAME_UNLOAD = 32;
    static constexpr int STAT_DEVICE_ID = 36;

    static void init(const std::string& gameId, const std::string& deviceId, const std::string& context,
                     bool comboGame = false);

    /// What every request carries. `gameId` is the combo game's while one is loaded.
    static const std::string& gameId();
    static const std::string& deviceId();
    static const std::string& context();
    static bool comboGame();

    /// Before `init` these two send nothing and write why to the trace channel.
    static void logStat(int stat, const std::string& data = "", APICall::Handler onSuccess = {},
                        APICall::Handler onError = {});
    static void subscribe(const std::string& email, const std::string& name = "",
                          APICall::Handler onSuccess = {}, APICall::Handler onError = {});

    /// Until the unload, statistics are reported under the combo game's id.
    static void comboGameLoaded(const std::string& gameId);
    static void unloadComboGame();
};

}  // namespace qvgamewrapper
