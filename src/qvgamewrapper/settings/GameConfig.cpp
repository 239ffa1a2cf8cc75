/*
 * Turns a `name,value|name,value` text into a map obtained through perRun, which load fills and
 * get searches.
 */
#include "qvgamewrapper/settings/GameConfig.h"

#include <map>
#include <vector>

#include "platform/runtime/Text.h"
#include "qvgamewrapper/PerRun.h"
#include "qvgamewrapper/startup/DebugText.h"

namespace qvgamewrapper {
namespace {

struct Variables : std::map<std::string, std::optional<std::string>> {};

}  // namespace

void GameConfig::load(std::string_view pairs) {
    for (const std::string& pair : platform::split(pairs, '|')) {
        // Pieces after the second are ignored: "a,1,2" stores "1" under "a", while "a" alone
        // stores the name without a value. A repeated name keeps its last entry.
        const std::vector<std::string> pieces = platform::split(pair, ',');
        const auto value = pieces.size() > 1 ? std::optional(pieces[1]) : std::nullopt;
        perRun<Variables>()[pieces[0]] = value;
        textDebug("Adding variable:" + pieces[0] + " with value:" + value.value_or("null"));
    }
}

std::optional<std::string> GameConfig::get(const std::string& name) {
    const auto& variables = perRun<Variables>();
    const auto found = variables.find(name);
    // A name stored without a value and a name never stored both give nullopt.
    return found != variables.end() ? found->second : std::nullopt;
}

}  // namespace qvgamewrapper
