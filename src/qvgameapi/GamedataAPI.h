/*
 * Passes e-mail subscriptions and statistics to the container through `apiCall`. The methods
 * return nothing, so the handlers are the only way to learn the outcome.
 */
#pragma once

#include <cstdint>
#include <string>

#include "qvgameapi/Host.h"

namespace qvgameapi {

/// The container's game-data service, reached as `QVGameAPI::gamedata`.
class GamedataAPI final {
public:
    void subscribe(const std::string& email, const std::string& name = "", const ReplyHandler& onSuccess = {},
                   const ReplyHandler& onFailure = {}) const {
        // An empty handler goes as none and keeps its place, so `onFailure` stays fourth.
        apiCall("gamedataSubscribeEmail", {email, name, toArgument(onSuccess), toArgument(onFailure)});
    }
    void logStat(std::int32_t stat, const std::string& data = "", const ReplyHandler& onSuccess = {},
                 const ReplyHandler& onFailure = {}) const {
        apiCall("gamedataLogStat", {stat, data, toArgument(onSuccess), toArgument(onFailure)});
    }
};

}  // namespace qvgameapi
