#pragma once

namespace zelkova {

class IEvent;

/// Hears the events that bubble up from below it in the entity tree.
class IBubbleEventHandler {
public:
    virtual ~IBubbleEventHandler() = default;

    /// Returns false to stop the event here.
    virtual bool onEventBubbled(IEvent& event) = 0;
};

}  // namespace zelkova
