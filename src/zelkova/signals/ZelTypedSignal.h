#pragma once

#include <array>
#include <concepts>

#include "zelkova/signals/ZelSignal.h"

namespace zelkova {

/// A signal whose listeners and values are checked by the compiler:
///
///     button->eventDown.add(this, &MainMenuScreen::onPlayClick);  // void onPlayClick(ZelButton&)
///     button->eventDown.remove(this, &MainMenuScreen::onPlayClick);
///
/// A plain function is named in the same way. A lambda is removed through the binding that `add` returns.
template <class... Values>
class ZelTypedSignal : private ZelSignal {
public:
    ZelTypedSignal() : ZelSignal(ZelClasses{ZelClass::of<Values>()...}) {}

    template <class Object, std::invocable<Object*, Values...> Method>
    Binding add(Object* object, Method method) {
        return ZelSignal::add({object, method});
    }
    template <std::invocable<Values...> Callable>
    Binding add(Callable callable) {
        return ZelSignal::add(std::move(callable));
    }

    template <class Object, std::invocable<Object*, Values...> Method>
    Binding addInstant(Object* object, Method method) {
        return ZelSignal::addInstant({object, method});
    }
    template <std::invocable<Values...> Callable>
    Binding addInstant(Callable callable) {
        return ZelSignal::addInstant(std::move(callable));
    }

    template <class Object, std::invocable<Object*, Values...> Method>
    Binding remove(Object* object, Method method) {
        return ZelSignal::remove({object, method});
    }
    Binding remove(void (*function)(Values...)) { return ZelSignal::remove(function); }

    void dispatch(Values... values) {
        const std::array<ZelValue, sizeof...(Values)> list{ZelValue(values)...};
        ZelSignal::dispatch(list);
    }

    using ZelSignal::Binding;
    using ZelSignal::clear;
    using ZelSignal::destroy;
    using ZelSignal::numListeners;
    using ZelSignal::valueClasses;
};

}  // namespace zelkova
