/*
 * Reads services.json from the app's directory into a settings record that the rest of the program
 * shares. current fetches the holder, whose construction runs read, which in turn calls parse. A
 * failure is logged and gives a default record, so callers get a usable reference either way.
 */
#include "qvgamewrapper/settings/BuildSettings.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "qvgamewrapper/Log.h"
#include "qvgamewrapper/PerRun.h"

namespace qvgamewrapper {
namespace {

BuildSettings parse(const nlohmann::json& file) {
    // A missing "social" becomes an empty object, so the lookups in it fall back to their
    // defaults.
    const nlohmann::json social = file.value("social", nlohmann::json::object());
    // value uses the default only for an absent key. A key of the wrong type, such as a text for
    // cpmStarFirstId, throws, and read then drops the whole file, not just that entry.
    return {
        .gameDataBaseURL = file.value("gameDataBaseURL", ""),
        .coinsBaseURL = file.value("coinsBaseURL", ""),
        .advertFeedBaseURL = file.value("advertFeedBaseURL", ""),
        .moreGamesBaseURL = file.value("moreGamesBaseURL", ""),
        .rewardsGamesBaseURL = file.value("rewardsGamesBaseURL", ""),
        .appebeeBaseURL = file.value("appebeeBaseURL", ""),
        .gogamingoBaseURL = file.value("gogamingoBaseURL", ""),
        .amazonStoreBaseURL = file.value("amazonStoreBaseURL", ""),
        .googlePlayBaseURL = file.value("googlePlayBaseURL", ""),
        .partnerStoreBaseURL = file.value("partnerStoreBaseURL", ""),
        .diagnosticCode = file.value("diagnosticCode", ""),
        .misspeltPackageId = file.value("misspeltPackageId", ""),
        .correctedPackageId = file.value("correctedPackageId", ""),
        .cpmStarFirstId = file.value("cpmStarFirstId", 0),
        .cpmStarSecondId = file.value("cpmStarSecondId", 0),
        .facebookAppId = social.value("facebookAppId", ""),
        .invitationMessage = social.value("invitationMessage", ""),
        .invitationTitle = social.value("invitationTitle", ""),
        .post = {.name = social.value("postName", ""),
                 .caption = social.value("postCaption", ""),
                 .shortTitle = social.value("postShortTitle", ""),
                 .description = social.value("postDescription", ""),
                 .link = social.value("postLink", ""),
                 .picture = social.value("postPicture", "")},
    };
}

BuildSettings read() {
    try {
        std::ifstream file(platform::Runtime::current().options().appDirectory + "/services.json");
        // A file that cannot be opened gives the parser no input, which it reports as a parse
        // error, so this case also ends in the handler below.
        return parse(nlohmann::json::parse(file));
    } catch (const nlohmann::json::exception& error) {
        Log()(std::string("[ERROR] could not read services.json:") + error.what(), Log::kError);
        return {};
    }
}

// The wrapper ties reading to construction; a plain BuildSettings can still be made without
// touching the file, as read does on failure.
struct Loaded {
    BuildSettings settings = read();
};

}  // namespace

const BuildSettings& BuildSettings::current() {
    return perRun<Loaded>().settings;
}

}  // namespace qvgamewrapper
