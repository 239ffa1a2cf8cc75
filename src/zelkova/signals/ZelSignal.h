#pragma once

#include <memory>
#include <utility>

#include "zelkova/signals/ZelSignalBindingList.h"

namespace zelkova {

/// Calls its listeners, the newest first, with values that it checks against its value classes.
/// `ZelTypedSignal` makes the same checks when the program is compiled, and is the one to use.
///
/// A dispatch runs the listeners that were there when it began, and allocates nothing. A listener may
/// destroy the signal, or free it; those that have not run yet then do not.
class ZelSignal {
public:
    using Binding = ZelSignalBindingList::Binding;

    explicit ZelSignal(ZelClasses valueClasses = {}) { setValueClasses(std::move(valueClasses)); }
    ZelSignal(const ZelSignal&) = delete;
    ZelSignal& operator=(const ZelSignal&) = delete;
    virtual ~ZelSignal() = default;

    void destroy();
    /// A listener that is already there keeps its binding.
    Binding add(const ZelListener& listener) { return registerListener(listener, false, 0); }
    /// For the next dispatch only.
    Binding addInstant(const ZelListener& listener) { return registerListener(listener, true, 0); }
    /// Null when the listener is not there.
    Binding remove(const ZelListener& listener);
    void clear() { _bindings = ZelSignalBindingList::NIL(); }
    void dispatch(ZelValues values = {});

    const ZelClasses& valueClasses() const { return _valueClasses; }
    void setValueClasses(ZelClasses valueClasses);
    std::size_t numListeners() const { return _bindings->length(); }

    /// Whether listeners with too few parameters are refused from now on.
    bool strict = true;

protected:
    Binding registerListener(const ZelListener& listener, bool instant, int priority);
    virtual ZelSignalBindingList::List bindingsWith(Binding binding) const {
        return _bindings->insert(std::move(binding));
    }
    virtual void deliver(ZelValues values);

    ZelSignalBindingList::List _bindings = ZelSignalBindingList::NIL();

private:
    friend class ZelSignalBinding;

    /// How a binding finds this signal for as long as it is in use.
    std::weak_ptr<ZelSignal*> link();
    void checkValues(ZelValues values) const;

    ZelClasses _valueClasses;
    std::shared_ptr<ZelSignal*> _link;
};

}  // namespace zelkova
