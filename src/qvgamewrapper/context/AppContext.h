#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/Fetch.h"
#include "qvgamewrapper/context/IURLHandler.h"
#include "qvgamewrapper/context/PlatformType.h"

namespace qvgamewrapper {

/// One entry of the store-link list.
struct AppPurchasePageLinks {
    std::string packageName;
    std::string url;
};

/// What differs between the stores and devices to which the container ships.
class AppContext {
public:
    /// The `defaultDirectLink` of a platform that has none.
    static constexpr std::string_view kNoLink = "NA";

    static std::shared_ptr<AppContext> nookContext();
    static std::shared_ptr<AppContext> amazonContext();
    static std::shared_ptr<AppContext> desktopContext();
    static std::shared_ptr<AppContext> samsungContext();
    static std::shared_ptr<AppContext> appWorldContext();
    static std::shared_ptr<AppContext> nabiContext();
    static std::shared_ptr<AppContext> googlePlayContext();
    static std::shared_ptr<AppContext> arkContext();
    /// Presents itself as "ark", but keeps the more-games server in use.
    static std::shared_ptr<AppContext> mobirooContext();
    static std::shared_ptr<AppContext> snappCloudContext();
    static std::shared_ptr<AppContext> iOSContext();
    static std::shared_ptr<AppContext> meepContext();

    /// Starts reading the platform's store links; `directLinks` stays empty until they have come.
    AppContext(PlatformType::Code code, std::shared_ptr<IURLHandler> handler);
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    std::string getPlatformName() const { return PlatformType::platformToString(platform); }
    /// The first store link for the package, or null.
    const AppPurchasePageLinks* findDirectLink(const std::string& packageName) const;

    PlatformType::Code platform;
    std::shared_ptr<IURLHandler> urlHandler;
    /// The store address that a package id completes when the list has no link for it.
    std::string defaultDirectLink{kNoLink};
    /// Whether the maker's more-games server and advert feed are used.
    bool useMoreGames = true;
    /// Whether the test console runs.
    bool testing = false;
    bool wrapperTapToResume = false;
    bool skipSplash = false;
    std::optional<std::string> developer;
    /// How far the hosted content has been moved down to centre it.
    int yOffset = 0;
    std::string moreGamesBaseURL;
    std::string inGameAdURL;
    std::string localAdURL;
    std::vector<AppPurchasePageLinks> directLinks;

private:
    void onDirectLinks(const platform::Reply& reply);

    bool _useReferrerInDirectLinks = false;
    platform::Fetch _directLinksFetch;
};

}  // namespace qvgamewrapper
