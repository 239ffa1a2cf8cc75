/*
 * Checks three settings in a fixed order and builds the game service for the first one that
 * applies. Services that need initialize get that call here, before the caller receives them. When
 * nothing applies the result is a NullGameService, so the caller gets an object in every case.
 */
#include "qvgamewrapper/startup/GameServiceChoice.h"

#include <string>

#include "platform/runtime/Text.h"
#include "qvgamewrapper/gameservices/AmazonGameCircleService.h"
#include "qvgamewrapper/gameservices/GogamingoService.h"
#include "qvgamewrapper/gameservices/HeyZapService.h"
#include "qvgamewrapper/settings/ALSettings.h"
#include "qvgamewrapper/startup/DebugText.h"

namespace qvgamewrapper {
namespace {

std::unique_ptr<IGameServicesAPI> startGameCircle(const std::string& features) {
    textDebug("Using GameServices: AmazonGameCircleService");
    auto service = std::make_unique<AmazonGameCircleService>();
    // The text is searched as a whole and was put in lower case by the caller:
    // "Achievements,Whispersync" sets two flags and leaves hasLeaderboards false. The flags are
    // set before initialize, so that they are in place when it runs.
    service->hasAchievements = features.find("achievements") != std::string::npos;
    service->hasLeaderboards = features.find("leaderboards") != std::string::npos;
    service->hasWhispersync = features.find("whispersync") != std::string::npos;
    service->initialize();
    return service;
}

std::unique_ptr<IGameServicesAPI> startGogamingo(classic::Stage& stage) {
    textDebug("Using GameServices: Gogamingo");
    auto service = std::make_unique<GogamingoService>(ALSettings::getSetting("gog"), stage);
    service->initialize();
    return service;
}

}  // namespace

std::unique_ptr<IGameServicesAPI> chooseGameService(classic::Stage& stage) {
    // The presence of "agc" decides, not its content: a text that names none of the three features
    // still picks this service, with all three flags false.
    if (const auto features = ALSettings::getSetting("agc"))
        return startGameCircle(platform::toLower(*features));
    if (ALSettings::getSubSetting("zap", "scores") == "true") {
        textDebug("Using GameServices: Heyzap Service");
        return std::make_unique<HeyZapService>();
    }
    if (const auto name = ALSettings::getSetting("gsv")) {
        if (*name == "gogamingo") return startGogamingo(stage);
        // A "gsv" with another name only writes this line and goes on to the null service, which
        // is also the result when "gsv" is missing, then without a line.
        textDebug("Using Null GameServices");
    }
    return std::make_unique<NullGameService>();
}

}  // namespace qvgamewrapper
