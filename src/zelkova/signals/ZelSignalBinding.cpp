/*
 * Ties one listener to its signal and decides whether a dispatch reaches it. The signal is held
 * weakly, through a pointer that expires when it is destroyed or freed. The constructor,
 * setListener() and setStrict() all pass through verifyListener(), which needs a live signal.
 */
#include "zelkova/signals/ZelSignalBinding.h"

#include <stdexcept>
#include <utility>

#include "zelkova/signals/ZelSignal.h"

namespace zelkova {

ZelSignalBinding::ZelSignalBinding(ZelListener listener, bool instant, ZelSignal* signal, int priority)
    : _listener(std::move(listener)), _instant(instant), _priority(priority) {
    if (signal != nullptr) {
        // Link and strictness must be set before verifyListener() reads them. Without a signal the
        // constructor throws.
        _signal = signal->link();
        _strict = signal->strict;
    }
    verifyListener(_listener);
}

void ZelSignalBinding::destroy() {
    _signal.reset();
    _listener = {};
}

void ZelSignalBinding::execute(ZelValues values) {
    if (!_enabled || _signal.expired()) return;
    // remove() can drop the last reference to this binding, so the call uses a local copy and
    // touches no member afterwards.
    const ZelListener listener = _listener;
    if (_instant) remove();
    listener(values);
}

void ZelSignalBinding::remove() {
    if (const auto signal = _signal.lock()) (*signal)->remove(_listener);
}

std::string ZelSignalBinding::toString() const {
    return std::string("[SignalBinding listener: ") + (_listener ? "[object Function]" : "null") +
           ", instant: " + ZelValue(_instant).toString() + ", priority: " + std::to_string(_priority) +
           ", enabled: " + ZelValue(_enabled).toString() + "]";
}

void ZelSignalBinding::setListener(ZelListener listener) {
    if (!listener) {
        throw std::invalid_argument("Given listener is null. Did you want to set enabled to false instead?");
    }
    // Checked before the assignment, so a refused listener leaves the old one in place.
    verifyListener(listener);
    _listener = std::move(listener);
}

void ZelSignalBinding::setStrict(bool strict) {
    _strict = strict;
    verifyListener(_listener);
}

void ZelSignalBinding::verifyListener(const ZelListener& listener) const {
    if (!listener) throw std::invalid_argument("Given listener is null.");
    const auto signal = _signal.lock();
    if (!signal) throw std::runtime_error("Internal signal reference has not been set yet.");

    const std::size_t needed = (*signal)->valueClasses().size();
    // With two value classes, a listener of one parameter is refused while strict. Otherwise it is
    // accepted and later receives just the first value.
    if (_strict && listener.parameterCount() < needed) {
        throw std::invalid_argument("Listener has " + argumentCountText(listener.parameterCount()) +
                                    " but it needs to be " + std::to_string(needed) +
                                    " to math the signals value classes.");
    }
}

}  // namespace zelkova
