#pragma once

#include <cstdint>
#include <string_view>

#include "platform/classic/KeyboardEvent.h"
#include "platform/runtime/Geometry.h"

namespace platform::classic {

class DisplayObject;
class Stage;

enum class Cursor : std::uint8_t { arrow, hand, text };

/// Turns a window's input into the events of its stage. Positions are in screen pixels.
class StageInput {
public:
    explicit StageInput(Stage& stage) : _stage(stage) {}

    /// Whether the stage hears of moves while the button is up. Objects on it always do.
    void setFollowsHover(bool follows) { _followsHover = follows; }

    void movePointer(Point screenPosition);
    void pressPointer(Point screenPosition);
    /// Does nothing unless the button is down.
    void releasePointer(Point screenPosition);
    void turnWheel(int delta);
    /// The shape that the pointer should have where it is.
    Cursor cursor() const;

    /// Returns false when a listener prevented the key's default.
    bool pressKey(int keyCode, int charCode = 0, KeyModifiers modifiers = {});
    void releaseKey(int keyCode, int charCode = 0, KeyModifiers modifiers = {});
    /// UTF-8 text for the field that has the focus.
    void typeText(std::string_view text);

private:
    friend class Stage;

    static DisplayObject* findTarget(DisplayObject& object, Point parentPoint);

    void forget(const DisplayObject& leaving);
    void pointAt(Point screenPosition);
    void send(std::string_view type, DisplayObject* target);
    void select(bool extendsSelection);
    DisplayObject& keyTarget() const;

    Stage& _stage;
    Point _position;  // in stage coordinates
    bool _followsHover = false;
    bool _isDown = false;
    // Both are cleared as their object leaves the stage.
    DisplayObject* _hovered = nullptr;
    DisplayObject* _pressed = nullptr;
};

}  // namespace platform::classic
