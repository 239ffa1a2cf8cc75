#pragma once

#include <memory>
#include <optional>
#include <string>

#include "qvgamewrapper/Classic.h"
#include "qvgamewrapper/bridges/ExtensionBridge.h"

namespace qvgamewrapper {

/// The bridge to a Gogamingo play session, with its level check-ins and its claim-score page.
class Gogamingo {
public:
    static Gogamingo& getInstance();
    /// Throws std::logic_error unless `getInstance` is the caller.
    Gogamingo();

    bool createSession(const std::optional<std::string>& gameId, int first = 5000, int second = 10000) const;
    bool sessionCreated() const;
    void expireSession() const { _bridge.call("expireSession"); }
    void checkin(int level, int second, double score) const {
        _bridge.call("checkin", {level, second, score});
    }
    void claimScore() const { _bridge.call("claimScore"); }
    std::optional<std::string> claimScoreURL() const { return onlyText(_bridge.call("claimScoreUrl")); }

    /// Opens the claim-score page over the whole stage, in place of one that is open. Does nothing when the
    /// extension gives no address.
    void claimScoreAIR(classic::Stage& stage);
    void removeClaimScoreView();

private:
    void onLocationChanging(const std::string& location);

    ExtensionBridge _bridge{"com.quorvane.gogamingo", "GogamingoExtension"};
    std::shared_ptr<platform::WebView> _view;
};

}  // namespace qvgamewrapper
