/*
 * Sends scores and leaderboard requests to Heyzap under the board name that the settings give for
 * the game's id.
 */
#include "qvgamewrapper/gameservices/HeyZapService.h"

#include <optional>
#include <string>

#include "platform/runtime/Text.h"
#include "platform/vendors/HeyzapSdk.h"
#include "platform/vendors/Vendors.h"
#include "qvgamewrapper/settings/ALSettings.h"
#include "qvgamewrapper/startup/DebugText.h"

namespace qvgamewrapper {
namespace {

// An id without an entry yields an empty optional, and both callers then drop the request after
// this log line.
std::optional<std::string> boardFor(const std::string& id) {
    auto board = ALSettings::getSubSetting("zap", id);
    if (!board) textDebug("Could not find heyzap mapped name");
    return board;
}

}  // namespace

void HeyZapService::displayScoreboard(const std::string& id) {
    textDebug("Showing Leaderboard:" + id);
    const auto board = boardFor(id);
    if (!board) return;
    textDebug(*board);
    // The SDK pointer is looked up at each call, and a null one means that nothing is shown.
    if (const auto& heyzap = platform::Vendors::current().heyzap) heyzap->showLeaderboard(*board);
}

void HeyZapService::submitScore(const std::string& id, double score, const std::string& /*data*/) {
    // The text form is used for the log and for the label, so a score of 1500 is submitted with
    // "Points 1500" beside the number itself.
    const std::string points = platform::numberToText(score);
    textDebug("Heyzap Submitting score of:" + points + " for leaderboard:" + id);
    const auto board = boardFor(id);
    if (!board) return;
    textDebug("With heyzap if of:" + *board);
    if (const auto& heyzap = platform::Vendors::current().heyzap)
        heyzap->submitScore(score, "Points " + points, *board);
}

}  // namespace qvgamewrapper
