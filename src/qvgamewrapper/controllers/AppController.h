#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "qvgamewrapper/console/TestHarness.h"
#include "qvgamewrapper/host/GameWrapper.h"
#include "qvgamewrapper/startup/Startup.h"

namespace qvgamewrapper {

class MoreGamesShim;

/// The container's top-level object. It owns the game host, pauses and resumes the game with the app,
/// decides what the Back key does, shows the more-games page and quits.
class AppController {
public:
    /// Lays out for the stage as start-up measured it, in its context.
    AppController(classic::Stage& stage, Startup& startup);
    AppController(const AppController&) = delete;
    AppController& operator=(const AppController&) = delete;
    virtual ~AppController() = default;

    void loadGame(const std::string& url) { gameWrapper.loadGame(url); }
    /// During the splash this ends the game instead.
    void pauseGame();
    void resumeGame();
    void quitGame();
    void quitApp() const;
    /// A place for a subclass to try something out.
    virtual void test() {}
    void notifyGame(std::string_view name) const { gameWrapper.notifyGame(name); }

    /// An empty base address stands for the context's own. Every category gives the same page, and a page
    /// that is open stays as it is.
    virtual void showMoreGames(const std::string& category, const std::string& baseURL);
    void showMoreGames() { showMoreGames("", ""); }
    virtual void closeMoreGames();

    void simulateBackButton();

    /// The current one, which start-up's record holds; read it at each use, for a switch may replace it.
    AppContext& context() const { return *_startup.context; }

    /// Each replaces the context and tells the game, or throws std::logic_error when none is bound.
    void setNookContext();
    void setAmazonContext();
    void setDesktopContext();

    GameWrapper gameWrapper;
    Log log;

protected:
    /// The one place where a game ends.
    virtual void onGameQuit() { quitGame(); }
    /// The Back key, when no page is open and the bound game has the flag but does not take the key. This
    /// and the next return whether the key is consumed; one that is not leaves the app.
    virtual bool onBackDeclinedByGame();
    virtual bool onBackWithoutGame() { return false; }

    classic::Stage& _stage;
    Startup& _startup;

private:
    void openConsole();
    void setContext(std::shared_ptr<AppContext> context);
    void onGameEvent(const std::string& command);
    void onMainKeyDown(classic::KeyboardEvent& event);
    bool handleBackKey();
    void onDeactivate();
    void onActivate();
    void restoreOrientation();
    void activateGame();

    TestHarness _harness;
    std::shared_ptr<classic::Sprite> _resumeOverlaySprite;
    std::shared_ptr<MoreGamesShim> _moreGamesShim;
    bool _isStageActive = true;
};

}  // namespace qvgamewrapper
