/*
 * Carries out the commands that a game sends to its container. Each one comes in through
 * onGameApiEvent, which logs it, lets act choose the work by the command's name and then passes
 * that name to the host's signaller, so listeners run after the work is done. Nothing is kept here
 * but the host: the game id, the adverts, the services and the current context are all reached
 * through it.
 */
#include "qvgamewrapper/host/GameCommands.h"

#include <exception>
#include <memory>

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Text.h"
#include "platform/vendors/RateBoxSdk.h"
#include "platform/vendors/Vendors.h"
#include "qvgamewrapper/apis/QVGameDataAPI.h"
#include "qvgamewrapper/context/AppContext.h"
#include "qvgamewrapper/controllers/AppController.h"
#include "qvgamewrapper/host/GameWrapper.h"
#include "qvgamewrapper/startup/DebugText.h"
#include "qvgamewrapper/startup/Startup.h"

namespace qvgamewrapper {

using platform::Value;

GameCommands::GameCommands(GameWrapper& host) : _host(host) {}

void GameCommands::onGameApiEvent(const std::string& command, const std::string& id,
                                  const Value::List& args) {
    // Fills only an empty id. One kept from an earlier game stays until the new game's ready
    // command replaces it in onGameReady.
    if (!_host.gameId) _host.gameId = id;
    _host.log("GameAPIEvent:" + command);
    try {
        act(command, id, args);
        // Inside the same try as the work, so a command that throws is logged and not dispatched,
        // and an exception from a listener is logged too.
        _host.signaller.dispatch(command);
    } catch (const std::exception& error) {
        _host.log("[ERROR] could not carry out " + command + ":" + error.what(), Log::kError);
    }
}

void GameCommands::act(const std::string& command, const std::string& id, const Value::List& args) {
    // Gives an empty Value for an argument that the game left out, instead of reading past the
    // end: with two arguments, arg(3) is Value().
    const auto arg = [&](std::size_t index) { return index < args.size() ? args[index] : Value(); };

    // A name that matches no branch does no work here but still reaches the signaller, since act
    // returns normally.
    if (command == Protocol::CMD_GAME_READY) {
        onGameReady(id);
    } else if (command == Protocol::CMD_LOG) {
        _host.log("API log:" + arg(0).toText());
    } else if (command == Protocol::CMD_RECEIVE_STAT) {
        _host.log("Stat Received, Name:" + arg(0).toText() + " value:" + arg(1).toText() +
                  " statType:" + arg(3).toText());
    } else if (command == Protocol::CMD_SHOW_LEADERBOARD) {
        _host.log("Show leaderboard command received for stat: " + arg(0).toText());
        _host.gameServicesAPI->displayScoreboard(arg(0).toText());
    } else if (command == Protocol::CMD_OPEN_APP_PURCHASE_PAGE) {
        openAppPurchasePage(arg(0).toText());
    } else if (command == Protocol::CMD_SHOW_AD) {
        _host.adverts().showAd({arg(0).toNumber(), arg(1).toNumber()});
    } else if (command == Protocol::CMD_REMOVE_AD) {
        _host.adverts().removeAd();
    } else if (command == Protocol::CMD_SHOW_NEXT_AD) {
        _host.adverts().showNextAd();
    } else if (command == Protocol::CMD_CHANGE_PROFILE) {
        _host.log("onChangeProfile function");
    } else if (command == Protocol::CMD_PAUSE_GAME) {
        // Pausing and resuming go straight back to the client as container messages, within the
        // game's own call.
        _host.notifyGame(Protocol::CONTAINER_GAME_PAUSING);
    } else if (command == Protocol::CMD_RESUME_GAME) {
        _host.notifyGame(Protocol::CONTAINER_GAME_RESUMED);
    } else if (command == Protocol::CMD_QUIT_GAME) {
        // The module stays loaded at this point; unloading it is the work of shutdownGame.
        QVGameDataAPI::unloadComboGame();
        _host.log("Game Quit.");
    } else if (command == "customCommand") {
        onCustomCommand(arg(0).toText());
    }
}

void GameCommands::onGameReady(const std::string& id) {
    QVGameDataAPI::comboGameLoaded(id);
    // For example, "My Game" becomes "mygame" and both error lines are logged. Only the space
    // character is erased, so tabs and punctuation stay.
    std::string cleanId = platform::toLower(id);
    std::erase(cleanId, ' ');
    if (cleanId != id) {
        _host.log("[ERROR] Game ID is unclean (should be lower case, no spaces)", Log::kError);
        _host.log("Auto-correcting game ID to: " + cleanId, Log::kError);
    }
    _host.gameId = cleanId;
    _host.log("Game API Ready:" + cleanId);
}

void GameCommands::openAppPurchasePage(const std::string& packageId) {
    const auto report = [this](const std::string& line) {
        _host.log(line);
        textDebug(line);
    };
    report("open app purchase with:" + packageId);

    // A copy of the pointer, not the reference that context() returns, so this context stays alive
    // here even if another becomes current meanwhile.
    const std::shared_ptr<AppContext> context = _host.context();
    if (!context->useMoreGames) {
        _host.appController().showMoreGames();
    } else if (const AppPurchasePageLinks* link = context->findDirectLink(packageId)) {
        QVGameDataAPI::logStat(QVGameDataAPI::STAT_OPEN_APP_PURCHASE_PAGE, packageId);
        textDebug("uri:" + link->url);
        context->urlHandler->handleURL(SimpleURL::parseString(link->url));
    } else {
        report("Unable to determine link URL when trying to open app purchase page for: " + packageId);
        // Without a default prefix nothing opens. Otherwise the package id is appended to it:
        // "store:" and "a.b" give "store:a.b".
        if (context->defaultDirectLink == AppContext::kNoLink) return;
        textDebug("Trying the default:" + context->defaultDirectLink + packageId);
        context->urlHandler->handleURL(SimpleURL::parseString(context->defaultDirectLink + packageId));
    }
}

void GameCommands::onCustomCommand(const std::string& name) {
    platform::trace("Custom Command:" + name);
    _host.log("API log:Custom Command:" + name);

    OutsideServices& services = _host.startup().services;
    GoViralWrapper* social = services.goViral();
    // Except for show3rdpartyad, each test joins the name to its service's condition, so a command
    // whose service is absent or switched off does nothing.
    if (name == "postOnWall" && social != nullptr) {
        social->postOnWall();
    } else if (name == "inviteFriend" && social != nullptr) {
        social->inviteFriend();
    } else if (name == "show3rdpartyad") {
        _host.adverts().showAdvertisement("gameEndScreen");
    } else if (name == "showVavaDuvarivPromo" && services.tinyPartnersActive && services.tinyPartners) {
        services.tinyPartners->showOffer();
    } else if (name == "executeVavaDuvarivPromo" && services.tinyPartnersActive && services.tinyPartners) {
        services.tinyPartners->executeOffer();
    } else if (name == "incrementRateBox" && services.useRateBox) {
        platform::Vendors::current().rateBox->incrementEventCount();
    }
}

}  // namespace qvgamewrapper
