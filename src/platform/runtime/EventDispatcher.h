#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/runtime/Listener.h"

namespace platform {

struct ListenerOptions {
    /// Hear the event on its way down to its target, and only then.
    bool useCapture = false;
    /// Higher runs first; equals run in the order in which they were added.
    int priority = 0;
    /// Listen only for as long as the caller keeps a copy of the listener.
    bool weak = false;
};

/// Keeps listeners by event type and calls them, at once, for each event dispatched. A dispatch calls the
/// listeners that were there when it began, allocates nothing, and survives the dispatcher's destruction.
/// An error in a listener is reported to the listener's domain, and the dispatch goes on.
class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    /// A listener that is already there for this type and phase is kept as it is.
    template <class EventClass>
    void addEventListener(EventType<EventClass> type,
                          const std::type_identity_t<Listener<EventClass>>& listener,
                          ListenerOptions options = {}) {
        addListener(type, listener, options);
    }
    void removeEventListener(std::string_view type, const AnyListener& listener, bool useCapture = false);
    bool hasEventListener(std::string_view type) const;

    /// Sends the event down from the root of the tree, through this dispatcher and, if it bubbles, back up.
    /// Returns false when a listener prevented its default.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }

protected:
    /// The next dispatcher towards the root, in a tree. Dispatchers in a tree are owned by shared pointers.
    virtual EventDispatcher* eventParent() const { return nullptr; }

private:
    struct Registration;
    using Registrations = std::vector<Registration>;

    void addListener(std::string_view type, const AnyListener& listener, ListenerOptions options);
    Registrations liveRegistrations() const;
    void keep(Registrations registrations);
    void surround(Event& event, const std::function<void()>& inner);
    void callListeners(Event& event, Event::Phase phase) const;

    // Replaced on every change, so that a dispatch under way keeps the list that it began with.
    std::shared_ptr<const Registrations> _registrations;
};

}  // namespace platform
