#pragma once

#include <cstdint>

namespace zelkova {

/// The state of a key or of the pointer's button. Events arrive between frames; `update` makes each press
/// and each release last for exactly one frame.
class ZelButtonState {
public:
    bool isDown() const { return _current == Value::pressed || _current == Value::held; }
    bool isPressed() const { return _current == Value::pressed; }
    bool isReleased() const { return _current == Value::released; }

    void press() { change(isDown() ? Value::held : Value::pressed); }
    void release() { change(isDown() ? Value::released : Value::up); }

    void update() {
        // What came since the last frame is this frame's even where it reads as the last frame did: a
        // release and a new press between two frames read as a press again, not as held.
        if (!_isUnseen && isPressed()) _current = Value::held;
        if (!_isUnseen && isReleased()) _current = Value::up;
        _isUnseen = false;
    }

private:
    enum class Value : std::int8_t { released = -1, up = 0, held = 1, pressed = 2 };

    void change(Value value) {
        _current = value;
        if (isPressed() || isReleased()) _isUnseen = true;
    }

    Value _current = Value::up;
    bool _isUnseen = false;
};

}  // namespace zelkova
