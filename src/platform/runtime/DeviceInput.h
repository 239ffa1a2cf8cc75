#pragma once

#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "platform/classic/KeyboardEvent.h"
#include "platform/runtime/Geometry.h"

namespace platform {

namespace classic {
class Stage;
}

class Application;

struct Key {
    int code = 0;
    /// The character that it types, or 0.
    int charCode = 0;
    classic::KeyModifiers modifiers;
};

/// The one way in for what a player does to a stage, whether it comes from a window or from a script.
/// Positions are in screen pixels.
///
/// Input is delivered at once, except that a release waits until a frame has seen its press: the game looks
/// at the button and the keys only once a frame.
class DeviceInput {
public:
    DeviceInput(Application& application, classic::Stage& stage) : _application(application), _stage(stage) {}

    void press(Point position) { submit({PointerAction::Kind::press, position}); }
    void move(Point position) { submit({PointerAction::Kind::move, position}); }
    void release() { submit({PointerAction::Kind::release}); }
    void turnWheel(int delta);

    /// Pressing a key that is down repeats it. Escape is also the Back key, and does not repeat.
    void pressKey(const Key& key);
    void releaseKey(int code);
    /// UTF-8 text.
    void type(std::string_view text);
    void back();

    bool isActive() const { return _isActive; }
    /// The app gains or loses the foreground; losing it lets go of the button and of every key.
    void setActive(bool isActive);
    /// Deactivates the app, and then ends it.
    void close();

    /// Delivers what has been waiting for a frame.
    void endFrame();

private:
    struct PointerAction {
        enum class Kind : std::uint8_t { press, move, release };

        Kind kind;
        Point position;
    };

    struct HeldKey {
        Key key;
        bool wasSeen = false;
        bool isReleased = false;
    };

    void submit(const PointerAction& action);
    void deliverPointerActions();
    void deliver(const PointerAction& action);
    std::vector<HeldKey>::iterator findKey(int code);
    void liftKey(std::vector<HeldKey>::iterator held);
    bool sendKeyDown(const Key& key);
    void sendKeyUp(const Key& key);

    Application& _application;
    classic::Stage& _stage;
    std::deque<PointerAction> _pointerActions;
    Point _position;
    bool _isPressUnseen = false;
    std::vector<HeldKey> _heldKeys;
    bool _isActive = true;
};

}  // namespace platform
