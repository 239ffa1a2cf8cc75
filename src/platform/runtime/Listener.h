#pragma once

#include <concepts>
#include <utility>

#include "platform/runtime/Callback.h"
#include "platform/runtime/Event.h"

namespace platform {

using AnyListener = Callback<void(Event&)>;

/// A function that hears events of one class; it takes the event or nothing. Copies are the same listener.
///
/// A listener that captures `this` is best kept as a member and added weakly: it then goes with its owner.
/// A function that takes an event of that class, or nothing; not a listener itself.
template <class Handler, class EventClass>
concept EventHandler = !std::derived_from<Handler, AnyListener> &&
                       (std::invocable<Handler&, EventClass&> || std::invocable<Handler&>);

template <class EventClass>
class Listener : public AnyListener {
public:
    Listener() = default;

    template <EventHandler<EventClass> Handler>
    Listener(Handler handler)
        : AnyListener([handler = std::move(handler)]([[maybe_unused]] Event& event) mutable {
              if constexpr (std::invocable<Handler&, EventClass&>) {
                  handler(dynamic_cast<EventClass&>(event));
              } else {
                  handler();
              }
          }) {}
};

}  // namespace platform
