/*
 * Registers listeners as bindings and sends them checked values. dispatch() checks first and then
 * hands over to the virtual deliver(), so no listener runs when a value is refused. New bindings
 * go through registerListener(), while bindingsWith() decides their place in the list. A binding
 * finds its way back through the weak pointer from link().
 */
#include "zelkova/signals/ZelSignal.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace zelkova {

void ZelSignal::destroy() {
    // Ending the link makes the weak pointers of the bindings expire, so those still waiting in a
    // running dispatch do nothing.
    _link.reset();
    _valueClasses.clear();
    std::exchange(_bindings, ZelSignalBindingList::NIL())->destroy();
}

ZelSignal::Binding ZelSignal::remove(const ZelListener& listener) {
    Binding binding = _bindings->get(listener);
    _bindings = _bindings->remove(listener);
    return binding;
}

void ZelSignal::dispatch(ZelValues values) {
    checkValues(values);
    deliver(values);
}

void ZelSignal::setValueClasses(ZelClasses valueClasses) {
    // Runs from the end, so with nulls at 1 and 2 the message names 2. The old classes stay when
    // it throws.
    for (std::size_t index = valueClasses.size(); index-- > 0;) {
        if (valueClasses[index] != nullptr) continue;
        throw std::invalid_argument("Invalid valueClasses argument: item at index " + std::to_string(index) +
                                    " should be a Class but was: <null>.null");
    }
    _valueClasses = std::move(valueClasses);
}

ZelSignal::Binding ZelSignal::registerListener(const ZelListener& listener, bool instant, int priority) {
    Binding binding = _bindings->get(listener);
    // For a listener already there the given priority is ignored.
    if (!binding) {
        binding = std::make_shared<ZelSignalBinding>(listener, instant, this, priority);
        _bindings = bindingsWith(binding);
    } else if (binding->instant() != instant) {
        throw std::logic_error(
            "You cannot addOnce() then add() the same listener without removing the relationship first.");
    }
    return binding;
}

void ZelSignal::checkValues(ZelValues values) const {
    if (values.size() < _valueClasses.size()) {
        throw std::invalid_argument(tooFewArgumentsMessage(_valueClasses.size(), values.size()));
    }
    for (std::size_t index = 0; index < _valueClasses.size(); ++index) {
        const ZelValue& value = values[index];
        const ZelClass& expected = *_valueClasses[index];
        // Null passes for any class here; a listener parameter that is not a pointer still refuses
        // it later.
        if (!value.isNull() && !expected.hasInstance(value)) value.refuseAs(expected.type());
    }
}

// Nothing of the signal is touched once the first listener runs, since that may free it.
void ZelSignal::deliver(ZelValues values) {
    // This copy keeps the nodes alive when a listener replaces or clears the signal's list.
    const ZelSignalBindingList::List bindings = _bindings;
    for (const auto* node = bindings.get(); !node->isEmpty(); node = node->tail.get())
        node->head->execute(values);
}

std::weak_ptr<ZelSignal*> ZelSignal::link() {
    // Made on request, also after destroy(), so a signal can be used again while its old bindings
    // stay cut off.
    if (!_link) _link = std::make_shared<ZelSignal*>(this);
    return _link;
}

}  // namespace zelkova
