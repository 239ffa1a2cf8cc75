/*
 * Sends statistics and subscriptions stamped with the identity held in one `Client` per run.
 * `init` has to come first, as `send` drops requests until then. Loading and unloading a combo
 * game swap the game id in that shared state, so the order of the swap and `logStat` decides which
 * game a statistic is filed under.
 */
#include "qvgamewrapper/apis/QVGameDataAPI.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "qvgamewrapper/PerRun.h"
#include "qvgamewrapper/settings/BuildSettings.h"

namespace qvgamewrapper {
namespace {

struct Client {
    bool initialized = false;
    std::string gameId;
    // Keeps the id given to `init`, so that `unloadComboGame` can restore it after `gameId` has
    // been replaced.
    std::string mainGameId;
    std::string deviceId;
    std::string context;
    bool comboGame = false;
    /// Set while a combo game is loaded.
    std::optional<std::uint32_t> comboGameStartedMs;
};

void send(std::string method, const platform::FormFields& ownPairs, APICall::Handler onSuccess,
          APICall::Handler onError) {
    // A statistic is sent from inside event handlers, where an error would end the handling.
    const Client& client = perRun<Client>();
    if (!client.initialized) {
        platform::trace("[QVGameDataAPI] GameData API not initialized; " + method + " not sent.");
        return;
    }

    APICall call{
        .baseURL = BuildSettings::current().gameDataBaseURL,
        .method = std::move(method),
        .pairs = {{"game_id", client.gameId}, {"device", client.deviceId}, {"context", client.context}},
        .onSuccess = std::move(onSuccess),
        .onError = std::move(onError)};
    call.pairs.insert(call.pairs.end(), ownPairs.begin(), ownPairs.end());
    call.send();
}

}  // namespace

void QVGameDataAPI::init(const std::string& gameId, const std::string& deviceId, const std::string& context,
                         bool comboGame) {
    // The values follow the order of the members of `Client`, so the two must change together. The
    // id goes in twice, as the current and the main one. The start time is left empty, so a
    // repeated `init` forgets a running combo game without an unload statistic.
    perRun<Client>() = {true, gameId, gameId, deviceId, context, comboGame};
}

const std::string& QVGameDataAPI::gameId() {
    return perRun<Client>().gameId;
}

const std::string& QVGameDataAPI::deviceId() {
    return perRun<Client>().deviceId;
}

const std::string& QVGameDataAPI::context() {
    return perRun<Client>().context;
}

bool QVGameDataAPI::comboGame() {
    return perRun<Client>().comboGame;
}

void QVGameDataAPI::logStat(int stat, const std::string& data, APICall::Handler onSuccess,
                            APICall::Handler onError) {
    platform::FormFields pairs{{"stat", std::to_string(stat)}};
    // Empty data is left out of the query instead of being sent as a blank value.
    if (!data.empty()) pairs.emplace_back("data", data);
    send("logStat", pairs, std::move(onSuccess), std::move(onError));
}

void QVGameDataAPI::subscribe(const std::string& email, const std::string& name, APICall::Handler onSuccess,
                              APICall::Handler onError) {
    platform::FormFields pairs{{"email", email}};
    if (!name.empty()) pairs.emplace_back("name", name);
    send("subscribe", pairs, std::move(onSuccess), std::move(onError));
}

void QVGameDataAPI::comboGameLoaded(const std::string& gameId) {
    auto& client = perRun<Client>();
    // Outside multi-game mode no start time is set, which makes `unloadComboGame` do nothing as
    // well.
    if (!client.comboGame) return;
    if (client.comboGameStartedMs) {
        platform::trace("[QVGameDataAPI] Bad game switch, no unload called for previous combo game.");
    }
    // Logged before the id changes, so after a proper unload the load is filed under the main
    // game, with the combo game's id as data.
    logStat(STAT_COMBOGAME_LOAD, gameId);
    client.gameId = gameId;
    client.comboGameStartedMs = platform::milliseconds();
}

void QVGameDataAPI::unloadComboGame() {
    auto& client = perRun<Client>();
    if (!client.comboGameStartedMs) return;
    const std::uint32_t seconds = (platform::milliseconds() - *client.comboGameStartedMs) / 1000;
    client.comboGameStartedMs.reset();
    // Restores the main id before logging and keeps the played one for the data. A game "a" played
    // for 61,999 ms is reported as "a,61", since the division drops the fraction. With the start
    // time already cleared, a second unload reports nothing.
    const std::string played = std::exchange(client.gameId, client.mainGameId);
    logStat(STAT_COMBOGAME_UNLOAD, played + "," + std::to_string(seconds));
}

}  // namespace qvgamewrapper
