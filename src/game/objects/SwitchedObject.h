#pragma once

#include <cstdint>

#include "game/objects/InteractiveObject.h"

namespace game {

/// An object that is on or off. Its actor has the animations "On" and "Off", and "In" and "Out" for the
/// changes between them.
class SwitchedObject : public InteractiveObject {
public:
    enum class State : std::uint8_t { off, on };

    State state() const { return _isOn ? State::on : State::off; }

protected:
    /// Plays the change towards the present state, and then goes on to that state's own animation.
    void showChange();
    /// The actor has just been switched to "On" or to "Off", and is not playing.
    virtual void onSettled(ZelActor& actor) = 0;

    bool _isOn = false;

private:
    void onEnd(ZelActor& actor);
};

}  // namespace game
