#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/PauseOverlay.h"
#include "game/StartUp.h"
#include "game/SwipeTrail.h"
#include "zelkova/ZelState.h"

namespace game {

/// The game's one state. It has everything loaded, runs the current screen in each frame, and answers the
/// host.
class Game final : public zelkova::ZelState {
public:
    void create() override;
    void update() override;
    void destroy() override;

    /// The host is ready: the game takes over the Back key and begins to run.
    static void onApiReady();
    static void onBackButton();

private:
    void listenToHost();
    void onLoaded();
    void readDebugKeys();
    void release();

    void onGamePausing();
    void onGameResumed();
    void onMoreGamesShowing();
    void onMoreGamesDismissed();
    void onGameQuitting();

    /// While it is false, nothing of the game is updated.
    static inline bool _started = false;

    std::shared_ptr<zelkova::ZelCamera> _camera;
    std::optional<StartUp> _startUp;
    std::optional<SwipeTrail> _swipeTrail;
    std::optional<PauseOverlay> _pauseOverlay;
    std::vector<platform::AnyListener> _hostListeners;
};

}  // namespace game
