#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace game {

class BasicScreen;

/// The running screen, and where the next closing of the lids leads.
class StateManager {
public:
    StateManager() = delete;

    enum Code : std::uint8_t {
        MAIN_MENU,
        GAME,
        LEVEL_SELECT_MENU,
        ACHIEVEMENTS_MENU,
        ABOUT_MENU,
        CHANGE_LEVEL
    };

    struct Target {
        Code code = MAIN_MENU;
        /// For `GAME`.
        int level = 0;
    };

    /// Builds the target's screen and makes it the running one. `CHANGE_LEVEL` names no screen of its own.
    static void open(Target target);
    /// The screen before it is freed by the event loop, since it is usually the caller.
    static void setScreen(std::shared_ptr<BasicScreen> screen);
    static void dispose();

    static inline std::shared_ptr<BasicScreen> currScreen;
    static inline std::optional<Target> targetState;
};

}  // namespace game
