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

    void press() { _current = isDown() ? Value::held : Value::pressed; }
    void release() { _current = isDown() ? Value::released : Value::up; }

    void update() {
        if (_current == _last && isPressed()) _current = Value::held;
        if (_current == _last && isReleased()) _current = Value::up;
        _last = _current;
    }

private:
    enum class Value : std::int8_t { released = -1, up = 0, held = 1, pressed = 2 };

    Value _current = Value::up;
    Value _last = Value::up;
};

}  // namespace zelkova
