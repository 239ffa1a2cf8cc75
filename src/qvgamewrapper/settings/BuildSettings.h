#pragma once

#include <string>

#include "platform/vendors/SocialSdk.h"

namespace qvgamewrapper {

/// The values of this build, from services.json in the app's folder; docs/settings.md describes them.
/// A value that the file lacks is empty. Base addresses have no trailing slash, and a request to an
/// empty one fails like a network error.
struct BuildSettings {
    static const BuildSettings& current();

    std::string gameDataBaseURL;
    std::string coinsBaseURL;
    std::string advertFeedBaseURL;
    std::string moreGamesBaseURL;
    std::string rewardsGamesBaseURL;
    std::string appebeeBaseURL;
    std::string gogamingoBaseURL;
    std::string amazonStoreBaseURL;
    std::string googlePlayBaseURL;
    std::string partnerStoreBaseURL;

    std::string diagnosticCode;
    std::string misspeltPackageId;
    std::string correctedPackageId;
    int cpmStarFirstId = 0;
    int cpmStarSecondId = 0;

    std::string facebookAppId;
    std::string invitationMessage;
    std::string invitationTitle;
    platform::SocialSdk::Post post;
};

}  // namespace qvgamewrapper
