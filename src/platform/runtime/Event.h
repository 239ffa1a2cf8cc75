#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class EventDispatcher;

/// The name of a kind of event, tied to the class that its listeners receive.
template <class EventClass>
struct EventType {
    std::string_view name;

    constexpr operator std::string_view() const { return name; }
};

/// Something that has happened, on its way to the listeners of its type.
class Event {
public:
    enum class Phase : std::uint8_t { capturing = 1, atTarget = 2, bubbling = 3 };

    explicit Event(std::string_view type, bool bubbles = false, bool cancelable = false)
        : _type(type), _bubbles(bubbles), _cancelable(cancelable) {}
    virtual ~Event();

    const std::string& type() const { return _type; }
    bool bubbles() const { return _bubbles; }
    bool cancelable() const { return _cancelable; }
    Phase eventPhase() const { return _phase; }
    /// Where it was dispatched; valid during the dispatch.
    EventDispatcher* target() const { return _target; }

    /// Cancels what the sender would do next, if the event is cancelable.
    void preventDefault() { _isDefaultPrevented = _cancelable; }
    bool isDefaultPrevented() const { return _isDefaultPrevented; }

    /// No further listener hears the event, on this dispatcher or any other.
    void stopPropagation() { _isStopped = true; }
    bool isPropagationStopped() const { return _isStopped; }

private:
    friend class EventDispatcher;

    std::string _type;
    EventDispatcher* _target = nullptr;
    Phase _phase = Phase::atTarget;
    bool _bubbles;
    bool _cancelable;
    bool _isDefaultPrevented = false;
    bool _isStopped = false;
};

}  // namespace platform
