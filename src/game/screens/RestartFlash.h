#pragma once

#include <memory>

#include "game/Scene.h"
#include "platform/runtime/Timer.h"

namespace game {

/// The white flash that hides a level's restart, and then fades.
class RestartFlash {
public:
    /// Starts at once.
    RestartFlash();

    void destroy();

private:
    void onFlash();

    std::shared_ptr<ZelActor> _flash;
    platform::Timer _flashTimer;
};

}  // namespace game
