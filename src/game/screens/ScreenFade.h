#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "game/Scene.h"
#include "game/screens/BasicStyle.h"
#include "platform/runtime/Timer.h"

namespace game {

/// The eyelids behind which every screen changes, and the style that rides on them. They move on a timer of
/// their own, so they also move while the game has no frames.
class ScreenFade {
public:
    ScreenFade() = delete;

    enum State : std::uint8_t { OPEN_EYE, CLOSE_EYE };

    /// Pixels a tick, on any screen.
    static constexpr int kDefaultSpeed = 100;

    static void init();
    static void destroy();

    /// Puts the lids and the style's items into the root group, and snaps the lids to a state. A movement
    /// under way ends without its completion.
    static void Refresh(State state = OPEN_EYE, int speed = kDefaultSpeed);
    static void SetEyeToClose();
    static void SetEyeToOpen();
    /// The lids move from wherever they are.
    static void BeginCloseEye();
    static void BeginOpenEye();
    /// Opens the lids from closed, over a screen that has just been built.
    static void reveal(int speed = kDefaultSpeed);

    /// While the game is paused, the timer runs only for as long as the lids or their style are moving.
    static void setPaused(bool isPaused);

    static BasicStyle* style() { return _style.get(); }
    /// Destroys the style that was there. It is freed by the event loop, since it may be the caller.
    static void setStyle(std::shared_ptr<BasicStyle> style);
    /// Tells the style where the lids are.
    static void StyleUpdate();

    /// The state that the lids are in or are moving to.
    static State state() { return _state; }
    static bool isMoving() { return _stateUpdate; }
    /// Ticks for which the top lid has lain at its end.
    static int delayCounter() { return _delayCounter; }

    /// A movement has ended, in the state that it carries.
    static inline zelkova::ZelTypedSignal<State> eventComplete;
    /// A tick of a movement begins.
    static inline zelkova::ZelTypedSignal<> eventProcess;

private:
    static void updateTimer_Timer();
    static void beginMoving(State state);
    static void stepOpen();
    static void stepClosed();
    static void snap(State state);
    static void settle(State state);
    static void placeLids(double topY, double bottomY);

    static inline std::shared_ptr<ZelActor> _topEyeSocket;
    static inline std::shared_ptr<ZelActor> _bottomEyeSocket;
    static inline std::shared_ptr<BasicStyle> _style;
    static inline std::optional<platform::Timer> _updateTimer;
    static inline State _state = OPEN_EYE;
    static inline bool _stateUpdate = false;
    static inline bool _isPaused = false;
    static inline int _speed = kDefaultSpeed;
    static inline int _delayCounter = 0;
    static inline bool _soundFlag = false;
};

}  // namespace game
