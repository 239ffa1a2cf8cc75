#pragma once

#include <string_view>

#include "platform/runtime/Event.h"
#include "platform/runtime/Geometry.h"

namespace platform::classic {

/// Something that the pointer did. It bubbles from the frontmost object under the pointer, or targets the
/// stage itself where there is none. Whatever takes a press also gets the moves and the release after it.
class MouseEvent : public Event {
public:
    static constexpr EventType<MouseEvent> kMouseDown{"mouseDown"};
    static constexpr EventType<MouseEvent> kMouseUp{"mouseUp"};
    static constexpr EventType<MouseEvent> kMouseMove{"mouseMove"};
    static constexpr EventType<MouseEvent> kMouseOver{"mouseOver"};
    static constexpr EventType<MouseEvent> kMouseOut{"mouseOut"};
    static constexpr EventType<MouseEvent> kMouseWheel{"mouseWheel"};
    /// Targets the innermost object that lay under both the press and the release.
    static constexpr EventType<MouseEvent> kClick{"click"};

    explicit MouseEvent(std::string_view type, Point stagePosition = {}, int delta = 0)
        : Event(type, true), _stagePosition(stagePosition), _delta(delta) {}

    double stageX() const { return _stagePosition.x; }
    double stageY() const { return _stagePosition.y; }
    /// How far the wheel was turned; positive is up.
    int delta() const { return _delta; }

private:
    Point _stagePosition;
    int _delta;
};

}  // namespace platform::classic
