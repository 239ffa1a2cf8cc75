#pragma once

#include <memory>

#include "game/Scene.h"
#include "platform/runtime/Listener.h"

namespace game {

/// The dark veil and the pause sign that lie over the game for as long as this object lives.
class PauseOverlay {
public:
    PauseOverlay();
    PauseOverlay(const PauseOverlay&) = delete;
    PauseOverlay& operator=(const PauseOverlay&) = delete;
    ~PauseOverlay() { _fader->destroy(); }

private:
    void stayOnTop();

    std::shared_ptr<ZelActor> _fader;
    platform::Listener<platform::Event> _onStageFrame{[this] { stayOnTop(); }};
};

}  // namespace game
