#pragma once

#include <utility>

#include "zelkova/signals/ZelSignal.h"

namespace zelkova {

/// A signal with a target, whose listeners run by priority, higher first, and equals in the order in which
/// they were added. An `IEvent` as its first value can bubble up the target's parents.
class ZelDeluxeSignal : public ZelSignal {
public:
    /// The target must outlive the signal; usually it is its owner.
    explicit ZelDeluxeSignal(ZelBasic* target = nullptr, ZelClasses valueClasses = {})
        : ZelSignal(std::move(valueClasses)), _target(target) {}

    Binding addWithPriority(const ZelListener& listener, int priority = 0) {
        return registerListener(listener, false, priority);
    }
    Binding addInstantWithPriority(const ZelListener& listener, int priority = 0) {
        return registerListener(listener, true, priority);
    }

    ZelBasic* target() const { return _target; }
    /// Another target starts without listeners.
    void setTarget(ZelBasic* target);

protected:
    ZelSignalBindingList::List bindingsWith(Binding binding) const override {
        return _bindings->insertWithPriority(std::move(binding));
    }
    /// An event that already has a target is left alone, and a clone of it is sent.
    void deliver(ZelValues values) override;

private:
    ZelBasic* _target;
};

}  // namespace zelkova
