#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "qvgamewrapper/Log.h"
#include "qvgamewrapper/gameservices/IGameServicesAPI.h"
#include "qvgamewrapper/host/AdvertRequests.h"
#include "qvgamewrapper/host/ApiProxy.h"
#include "qvgamewrapper/host/GameCommands.h"
#include "qvgamewrapper/host/HostOperations.h"
#include "qvgamewrapper/host/Protocol.h"
#include "qvgamewrapper/host/Signaller.h"
#include "qvgamewrapper/host/Splash.h"

namespace qvgamewrapper {

class AppContext;
class AppController;
class LocalLoader;
struct Startup;

/// The host of one game module at a time: it shows the splash, loads the module, binds its client, passes
/// messages to it and unloads it. What the game asks for is answered by the three parts that it owns.
class GameWrapper : public Protocol {
public:
    static constexpr std::string_view GAME_URL = "game.module";

    /// The host's one lifecycle, idle to idle. Each state owns what it names, and `enter` makes every
    /// change:
    ///
    ///     idle ── loadGame ──> splash ── its time is up ──> loading ── client bound ──> bound
    ///       └──── loadGame, "spl" false ─────────────────────^
    ///     splash ── shutdownGame ──> idle
    ///     loading, bound ── shutdownGame ──> shuttingDown ── module unloaded ──> idle
    ///
    /// A load that fails stays in loading, with nothing bound, until the controller shuts it down. The game
    /// may send commands in loading, bound and shuttingDown, and may quit from inside any of them.
    enum class State : std::uint8_t {
        idle,          ///< nothing hosted
        splash,        ///< the splash covers the stage; the load waits for it
        loading,       ///< the module's bytes are fetched and loaded; no client is bound
        bound,         ///< the game's client is bound and hears messages
        shuttingDown,  ///< the game is told, disposed and unloaded
    };

    /// In the start-up's current context.
    GameWrapper(classic::Stage& stage, const platform::Rect& screenRect, Startup& startup,
                AppController& appController);
    GameWrapper(const GameWrapper&) = delete;
    GameWrapper& operator=(const GameWrapper&) = delete;

    /// Returns at once; the splash and the load go on in events. Refused, with a log line, unless idle.
    void loadGame(const std::string& url);
    /// Tears down the splash or the game. Safe at any time, even inside a call from that game.
    void shutdownGame();

    /// The game has handled the message when this returns. It is dropped while no client is bound.
    void notifyGame(std::string_view name) const;
    /// Makes the context the current one. Throws std::logic_error while no client is bound.
    void sendPlatformToGame(std::shared_ptr<AppContext> context);

    State state() const { return _state; }
    bool showingSplash() const { return _state == State::splash; }
    /// Null while no client is bound.
    const ApiProxy* apiProxy() const { return _apiProxy.get(); }
    /// Where the module lies on the stage.
    platform::Point gameOffset() const;

    classic::Stage& stage() const { return _stage; }
    const platform::Rect& screenRect() const { return _screenRect; }
    /// The current context, which start-up's record holds.
    const std::shared_ptr<AppContext>& context() const;
    AppController& appController() const { return _appController; }
    Startup& startup() const { return _startup; }
    AdvertRequests& adverts() { return _adverts; }
    HostOperations& operations() { return _operations; }

    Log log;
    Signaller signaller;
    /// Outlasts the unload of the game that it came from.
    std::optional<std::string> gameId;
    /// Never null: the null back end until start-up has chosen.
    std::unique_ptr<IGameServicesAPI> gameServicesAPI;

private:
    void enter(State next) { _state = next; }
    bool hearsCommands() const;
    void startLoad(const std::string& url);
    void layOut();
    void onLoaded();
    void bindClient();
    void showGame();
    void dismissClient();
    void logLoadError(const std::string& text) const;
    void logModuleError(const std::string& text) const;

    classic::Stage& _stage;
    platform::Rect _screenRect;
    Startup& _startup;
    AppController& _appController;

    AdvertRequests _adverts{*this};
    HostOperations _operations{*this};
    GameCommands _commands{*this};

    State _state = State::idle;
    /// There in splash.
    std::unique_ptr<Splash> _splash;
    /// There from loading until the end of shuttingDown.
    std::shared_ptr<LocalLoader> _gameLoader;
    /// There in bound, and in shuttingDown until the client is disposed. Shared, so that a message during
    /// which the game quits can hold it until it returns.
    std::shared_ptr<ApiProxy> _apiProxy;
};

}  // namespace qvgamewrapper
