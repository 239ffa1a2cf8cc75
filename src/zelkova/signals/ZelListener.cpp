/*
 * Runs a listener's stored target and words the argument-count errors that signals and bindings
 * share.
 */
#include "zelkova/signals/ZelListener.h"

#include <string>

namespace zelkova {

void ZelListener::operator()(ZelValues values) const {
    // The local pointer keeps the target alive if the call destroys this listener. A listener
    // without a target does nothing.
    const std::shared_ptr<Target> held = _target;
    if (!held) return;
    if (values.size() < parameterCount()) {
        throw std::invalid_argument(tooFewArgumentsMessage(parameterCount(), values.size()));
    }
    held->call(values);
}

std::string tooFewArgumentsMessage(std::size_t expected, std::size_t received) {
    return "Incorrect number of arguments. Expected at least " + std::to_string(expected) + " but received " +
           std::to_string(received) + ".";
}

std::string argumentCountText(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " argument" : " arguments");
}

}  // namespace zelkova
