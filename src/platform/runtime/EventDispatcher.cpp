/*
 * Stores listeners in an immutable list sorted by priority and walks an event through the tree.
 * Adding or removing copies the live entries, edits the copy and swaps it in through `keep`, so a
 * dispatch can go on reading the old list. `dispatchEvent` wraps the call at the target in one
 * `surround` for each ancestor, and the outermost runs first.
 */
#include "platform/runtime/EventDispatcher.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

namespace platform {

struct EventDispatcher::Registration {
    std::string type;
    // Held weakly for every listener; `owned` is what keeps the slot of an ordinary one alive.
    std::weak_ptr<CallbackSlot> slot;
    std::shared_ptr<CallbackSlot> owned;  // null for a weak listener
    ListenerOptions options;

    // An expired slot gives an empty listener, which tests false; `liveRegistrations` drops such
    // entries.
    AnyListener listener() const { return AnyListener(slot.lock()); }

    bool matches(std::string_view otherType, const AnyListener& other, bool useCapture) const {
        return type == otherType && options.useCapture == useCapture && listener() == other;
    }
};

EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::addListener(std::string_view type, const AnyListener& listener,
                                  ListenerOptions options) {
    Registrations registrations = liveRegistrations();
    const auto isSame = [&](const Registration& r) { return r.matches(type, listener, options.useCapture); };
    if (std::any_of(registrations.begin(), registrations.end(), isSame)) return;

    // Inserting before the first lower priority keeps equals in order: with 5, 3, 3, 0 in the
    // list, another 3 goes in just before the 0.
    const auto runsLater = [&](const Registration& r) { return r.options.priority < options.priority; };
    registrations.insert(
        std::find_if(registrations.begin(), registrations.end(), runsLater),
        {std::string(type), listener.slot(), options.weak ? nullptr : listener.slot(), options});
    keep(std::move(registrations));
}

void EventDispatcher::removeEventListener(std::string_view type, const AnyListener& listener,
                                          bool useCapture) {
    Registrations registrations = liveRegistrations();
    std::erase_if(registrations,
                  [&](const Registration& r) { return r.matches(type, listener, useCapture); });
    keep(std::move(registrations));
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return _registrations &&
           std::any_of(_registrations->begin(), _registrations->end(),
                       [&](const Registration& r) { return r.type == type && r.listener(); });
}

bool EventDispatcher::dispatchEvent(Event& event) {
    // Keeps a shared dispatcher alive if a listener drops the last other pointer to it. For one
    // that no shared pointer owns, this is null and nothing is held.
    const auto held = weak_from_this().lock();
    event._target = this;
    const auto atTarget = [&] { callListeners(event, Event::Phase::atTarget); };
    if (EventDispatcher* parent = eventParent()) {
        // `std::cref` makes the function object hold only a reference, which avoids copying the
        // closure to the heap. The closure outlives the call, because it sits in this stack frame.
        parent->surround(event, std::cref(atTarget));
    } else {
        atTarget();
    }
    return !event.isDefaultPrevented();
}

// The whole path is held on the stack before any listener runs, so listeners cannot change it.
void EventDispatcher::surround(Event& event, const std::function<void()>& inner) {
    const auto held = weak_from_this().lock();
    // For a target in P, itself in root R, R wraps P's closure and P wraps the target's. The order
    // is then R capturing, P capturing, the target, P bubbling, R bubbling.
    const auto throughHere = [&] {
        callListeners(event, Event::Phase::capturing);
        inner();
        if (event.bubbles()) callListeners(event, Event::Phase::bubbling);
    };
    if (EventDispatcher* parent = eventParent()) {
        parent->surround(event, std::cref(throughHere));
    } else {
        throughHere();
    }
}

void EventDispatcher::callListeners(Event& event, Event::Phase phase) const {
    // This copy of the pointer keeps the list alive while listeners add or remove others. One
    // removed during the loop may therefore still be called.
    const auto registrations = _registrations;
    if (!registrations) return;
    event._phase = phase;
    for (const Registration& registration : *registrations) {
        if (event.isPropagationStopped()) return;
        // Capturing listeners are skipped at the target as well as while bubbling, since they
        // match the capturing phase alone.
        if (registration.options.useCapture != (phase == Event::Phase::capturing)) continue;
        if (registration.type == event.type()) registration.listener().deliver(event);
    }
}

EventDispatcher::Registrations EventDispatcher::liveRegistrations() const {
    Registrations registrations = _registrations ? *_registrations : Registrations();
    std::erase_if(registrations, [](const Registration& r) { return !r.listener(); });
    return registrations;
}

void EventDispatcher::keep(Registrations registrations) {
    _registrations = std::make_shared<const Registrations>(std::move(registrations));
}

}  // namespace platform
