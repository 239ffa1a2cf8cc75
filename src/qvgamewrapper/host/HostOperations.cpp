/*
 * Builds the object of named operations that bindClient hands to the game as its wrapperAPI. The
 * constructor fills it once, group by group, and each operation is a small function that passes
 * the game's arguments on to the host, a bridge or a service. Results go back as return values, or
 * later through callbacks that replyTo wraps. Achievements and the search for installed packages
 * need more than one step and have methods of their own.
 */
#include "qvgamewrapper/host/HostOperations.h"

#include <algorithm>
#include <exception>

#include "platform/runtime/Text.h"
#include "platform/vendors/KiipSdk.h"
#include "platform/vendors/Vendors.h"
#include "qvgamewrapper/apis/QVCoinsAPI.h"
#include "qvgamewrapper/apis/QVGameDataAPI.h"
#include "qvgamewrapper/bridges/AmazonInsightsExtension.h"
#include "qvgamewrapper/bridges/QVNotification.h"
#include "qvgamewrapper/bridges/WrapperTools.h"
#include "qvgamewrapper/context/AppContext.h"
#include "qvgamewrapper/host/GameWrapper.h"
#include "qvgamewrapper/picker/FileStorage.h"
#include "qvgamewrapper/settings/BuildSettings.h"
#include "qvgamewrapper/settings/GameConfig.h"
#include "qvgamewrapper/startup/DebugText.h"
#include "qvgamewrapper/startup/Startup.h"

namespace qvgamewrapper {
namespace {

using platform::Value;
using Text = const std::string&;
using Function = const Value::Function&;

/// The game's callback does nothing once that game has gone.
APICall::Handler replyTo(Function callback) {
    // The callback is copied into the handler, because a reply can come after the game's call has
    // returned and a reference would then dangle.
    return [callback](const Value& reply) { callback.deliver({reply}); };
}

bool contains(const std::vector<std::string>& ids, Text id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

HostOperations::HostOperations(GameWrapper& host) : _host(host) {
    defineGameServices();
    defineAdverts();
    defineDevice();
    defineCoins();
    defineGameData();
    defineInsights();
}

void HostOperations::defineGameServices() {
    _object->defineOperation("usingGameServices", [] { return true; });
    // The operations look up gameServicesAPI at each call and do not keep the pointer. They are
    // defined while the null back end is still in place, and start-up may put another there later.
    _object->defineOperation("getGameServicesName", [this] { return _host.gameServicesAPI->getName(); });
    _object->defineOperation("displayScoreboard", [this](Text board) {
        _host.log("DisplayScoreboard: " + board +
                  " - This currently does not display within the shim but will show up on device.");
        _host.gameServicesAPI->displayScoreboard(board);
    });
    _object->defineOperation("hideScoreboard", [this] { _host.gameServicesAPI->hideScoreboard(); });
    _object->defineOperation("submitScore", [this](Text board, double score, Text data) {
        _host.log("Submit Score of " + platform::numberToText(score) + " to leaderboard:" + board +
                  " -If you want to also display the leaderboard you must call displayScoreboard command.");
        _host.gameServicesAPI->submitScore(board, score, data);
    });
    _object->defineOperation("showAchievements", [this] { _host.gameServicesAPI->displayAchievements(); });
    _object->defineOperation("grantAchievement", [this](Text id) { grantAchievement(id); });
    _object->defineOperation("hasAchievement",
                             [this](Text id) { return _host.gameServicesAPI->hasAchievement(id); });
}

void HostOperations::defineAdverts() {
    // These two services are set up from the container's own settings.
    _object->defineOperation("initChartBoost", [](Text /*id*/, Text /*signature*/) {});
    _object->defineOperation("initPocketChange", [](Text /*id*/) {});

    AdvertRequests& adverts = _host.adverts();
    // The list after the function gives values for its last parameters, here both, for a game that
    // leaves them out. The second text is accepted and ignored.
    _object->defineOperation("showAdvertisement",
                             [&](Text placement, Text /*extra*/) { adverts.showAdvertisement(placement); },
                             {"", ""});
    _object->defineOperation("chartBoostShowInterstitial",
                             [&](Text location) { adverts.chartBoostShowInterstitial(location); }, {""});
    _object->defineOperation("chartBoostShowMoreApps", [&] { adverts.chartBoostShowMoreApps(); });
    _object->defineOperation("showRewardScreen", [&] { adverts.showRewardScreen(); });
    _object->defineOperation("showShopScreen", [&] { adverts.showShopScreen(); });
    _object->defineOperation("showMorePocketChangeGames", [&] { adverts.showMorePocketChangeGames(); });
}

void HostOperations::defineDevice() {
    const auto getConfigVariable = [](Text name) {
        auto value = GameConfig::get(name);
        // Only the debug line says "null" for a missing variable; the game gets the empty optional
        // itself.
        textDebug("Getting:" + name + " with a value of :" + value.value_or("null"));
        return value;
    };
    const auto initNotifications = [this](int delay) {
        // The platform name is read at the call, so it comes from the context that is current
        // then.
        QVNotification::initNotifications(_host.context()->getPlatformName(), WrapperTools::getDeviceID());
        QVNotification::setCheckDelay(delay);
    };
    _object->defineOperation("isPackageInstalled", [this](Text id) { return isPackageInstalled(id); });
    _object->defineOperation("getFilePath", FileStorage::getFilePath);
    _object->defineOperation("getDeviceId", WrapperTools::getDeviceID);
    _object->defineOperation("getConfigVariable", getConfigVariable);
    _object->defineOperation("initNotifications", initNotifications, {QVNotification::DELAY_DAY});
    _object->defineOperation("checkNotifications", QVNotification::checkNotifications, {false});
}

void HostOperations::defineCoins() {
    QVCoinsAPI& coins = QVCoinsAPI::current();
    _object->defineOperation("coinsInit", [&](Text appId, int coinsGameId) {
        coins.getCurrencySchemas();
        coins.loginFromDevice(WrapperTools::getDeviceID(), coinsGameId);
        // The app id is copied, because onAuth can run after this operation has returned. A
        // further coinsInit replaces the handler.
        coins.onAuth = [&coins, appId] { coins.grantAppInstall(appId); };
    });
    _object->defineOperation("coinsGetLoggedIn", [&] { return coins.loggedIn; });
    // Without a login the name is "Guest", the same as the playerName that bindClient sets.
    _object->defineOperation("coinsGetUsername", [&] { return coins.loggedIn ? coins.username : "Guest"; });

    // Makes one operation out of a QVCoinsAPI method, so granting and spending pack their
    // arguments alike. For example, coinsSpend with "gold", 5, "hat", "shop" and two callbacks
    // calls spendCurrency with the first four as one record and the callbacks as its two reply
    // handlers. The method pointer is captured by value, since the parameter ends when transferBy
    // returns.
    const auto transferBy = [&](auto operation) {
        return [&coins, operation](Text currency, int amount, Text reason, Text trigger, Function onSuccess,
                                   Function onFailure) {
            (coins.*operation)({currency, amount, reason, trigger}, replyTo(onSuccess), replyTo(onFailure));
        };
    };
    _object->defineOperation("coinsGrant", transferBy(&QVCoinsAPI::grantCurrency), {Value(), Value()});
    _object->defineOperation("coinsSpend", transferBy(&QVCoinsAPI::spendCurrency), {Value(), Value()});
}

void HostOperations::defineGameData() {
    const auto subscribe = [](Text email, Text name, Function onSuccess, Function onFailure) {
        QVGameDataAPI::subscribe(email, name, replyTo(onSuccess), replyTo(onFailure));
    };
    const auto logStat = [](int stat, Text data, Function onSuccess, Function onFailure) {
        QVGameDataAPI::logStat(stat, data, replyTo(onSuccess), replyTo(onFailure));
    };
    // Only the email has no value of its own here; the name and both callbacks may be left out.
    _object->defineOperation("gamedataSubscribeEmail", subscribe, {"", Value(), Value()});
    _object->defineOperation("gamedataLogStat", logStat, {"", Value(), Value()});
}

void HostOperations::defineInsights() {
    using Insights = AmazonInsightsExtension;
    _object->defineOperation("insightsInit", Insights::initialize);
    _object->defineOperation("insightsLoadAB", [](Text name) {
        // Variations that are loaded already are not fetched again, so a game may repeat the call.
        if (!Insights::isVariationLoaded(name)) Insights::loadVariations(name);
    });
    _object->defineOperation("insightsEvent", Insights::recordCustomEvent);
    _object->defineOperation("insightsIsABLoaded", Insights::isVariationLoaded);
    _object->defineOperation("insightsGetABVariable", Insights::getVariationVariable, {""});
}

void HostOperations::grantAchievement(Text id) {
    textDebug("achievement:" + id);
    const OutsideServices& services = _host.startup().services;
    // Giftiz has a single mission, tied to this one id; other ids pass it by. The SDK pointer is
    // used directly, so useGiftiz must be set only together with it.
    if (services.useGiftiz && id == "level0completed") {
        textDebug("gift mission complete");
        services.giftizSDK->missionComplete();
    }
    if (services.kiipActive) {
        textDebug("Calling Kiip Achievement with:" + id);
        platform::Vendors::current().kiip->saveMoment(id);
    }
    // Comes last and for each id, whether or not the partners above took it.
    _host.gameServicesAPI->grantAchievement(id);
}

bool HostOperations::isPackageInstalled(Text id) const {
    textDebug("Looking for package:" + id);
    const std::vector<std::string> ids = installedPackageIds();
    // A package also counts under its id with "air." in front: asking for "com.a.b" finds
    // "air.com.a.b". The reverse does not hold.
    const bool isFound = contains(ids, id) || contains(ids, "air." + id);
    textDebug(isFound ? "found it" : "not found");
    return isFound;
}

std::vector<std::string> HostOperations::installedPackageIds() const {
    std::vector<std::string> ids;
    try {
        // A bridge that returns no list leaves ids empty, so it ends in the same branch below as
        // one that throws or lists nothing.
        ids = WrapperTools::getInstalledPackageIDs().value_or(ids);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
        // A bridge that fails counts as one that lists nothing.
    }
    if (ids.empty()) {
        textDebug("error getting package");
        // The fake ids count only in this case and are not mixed with a real list. They start with
        // "empty", so a query for that id succeeds here.
        return _fakePackageIds;
    }
    const BuildSettings& settings = BuildSettings::current();
    // A device that lists the misspelt id counts as having both spellings, so a game may ask for
    // either.
    if (contains(ids, settings.misspeltPackageId)) ids.push_back(settings.correctedPackageId);
    return ids;
}

}  // namespace qvgamewrapper
