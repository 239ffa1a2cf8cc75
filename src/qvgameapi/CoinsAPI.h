/*
 * Offers the container's coins operations as typed calls. Each method passes the name of one
 * operation and its arguments to `apiCall`, so a missing host or a failed call raises no error
 * from there and the answer is none. The class keeps no state, which is why its methods are const.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "qvgameapi/Host.h"

namespace qvgameapi {

/// The container's coins service, reached as `QVGameAPI::coins`.
class CoinsAPI final {
public:
    void init(const std::string& appId, std::int32_t gameId) const { apiCall("coinsInit", {appId, gameId}); }
    bool loggedIn() const { return apiCall("coinsGetLoggedIn").toBool(); }
    std::optional<std::string> username() const {
        return apiCall("coinsGetUsername").to<std::optional<std::string>>();
    }

    /// Before the login has succeeded these two do nothing, and call neither handler.
    void grantCurrency(const std::string& currency, std::int32_t amount, const std::string& reason,
                       const std::string& trigger, const ReplyHandler& onSuccess = {},
                       const ReplyHandler& onFailure = {}) const {
        // The host receives six arguments by position. An empty handler still fills its place as
        // none, so the failure handler stays sixth even when there is no success handler.
        apiCall("coinsGrant",
                {currency, amount, reason, trigger, toArgument(onSuccess), toArgument(onFailure)});
    }
    void spendCurrency(const std::string& currency, std::int32_t amount, const std::string& reason,
                       const std::string& trigger, const ReplyHandler& onSuccess = {},
                       const ReplyHandler& onFailure = {}) const {
        apiCall("coinsSpend",
                {currency, amount, reason, trigger, toArgument(onSuccess), toArgument(onFailure)});
    }
};

}  // namespace qvgameapi
