/*
 * Maps score submissions to Gogamingo level check-ins and the scoreboard to its claim-score view,
 * all through the one shared `Gogamingo` instance.
 */
#include "qvgamewrapper/gameservices/GogamingoService.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/Runtime.h"
#include "qvgamewrapper/bridges/Gogamingo.h"

namespace qvgamewrapper {
namespace {

// Reads an optional "level", an optional sign and then digits up to the first other character.
// "level7" gives 7, "level-3" gives -3, "12abc" gives 12, and "boss" has no leading digits and
// gives 0.
std::int32_t levelNumber(std::string_view id) {
    constexpr std::string_view kPrefix = "level";
    if (id.starts_with(kPrefix)) id.remove_prefix(kPrefix.size());
    const bool isNegative = id.starts_with('-');
    if (isNegative || id.starts_with('+')) id.remove_prefix(1);

    std::uint32_t number = 0;  // unsigned, so that a long run of digits wraps
    for (const char digit : id.substr(0, id.find_first_not_of("0123456789")))
        number = number * 10 + (digit - '0');
    // Negating in unsigned arithmetic cannot overflow: 3 becomes 4294967293, which converts to -3.
    return static_cast<std::int32_t>(isNegative ? 0 - number : number);
}

}  // namespace

void GogamingoService::initialize() {
    Gogamingo::getInstance().createSession(_gameId);
}

// The id goes only to the trace; the same view opens for any board.
void GogamingoService::displayScoreboard(const std::string& id) {
    Gogamingo::getInstance().claimScoreAIR(_stage);
    platform::trace("[gogamingo] displayScoreboard " + id);
}

void GogamingoService::hideScoreboard() {
    Gogamingo::getInstance().removeClaimScoreView();
}

void GogamingoService::submitScore(const std::string& id, double score, const std::string& /*data*/) {
    Gogamingo::getInstance().checkin(levelNumber(id), 0, score);
}

void GogamingoService::displayAchievements() {
    platform::trace("[gogamingo] No Achievements: displayAchievements called");
}

}  // namespace qvgamewrapper
