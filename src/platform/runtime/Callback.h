#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/runtime/Domain.h"

namespace platform {

/// The shared part of a `Callback`. It is allocated by the platform, so it can safely outlive the module
/// whose function it once held.
class CallbackSlot final : public Domain::Member {
public:
    static std::shared_ptr<CallbackSlot> create(std::shared_ptr<void> function);

    /// Null once the domain has stopped.
    std::shared_ptr<void> function() const { return isDomainRunning() ? _function : nullptr; }

private:
    void onDomainRelease() override;

    std::shared_ptr<void> _function;
};

template <class Signature>
class Callback;

/// A function object that a callback of this result and these arguments can wrap: anything callable so,
/// other than the callback itself.
template <class Callable, class Wrapper, class Result, class... Args>
concept Wrappable =
    !std::derived_from<Callable, Wrapper> && std::is_invocable_r_v<Result, Callable&, Args...>;

/// A function that may be kept by code outside the module that made it. It runs in the domain in which it
/// was made, does nothing once that has stopped, and may be destroyed during its own call. Copies are equal.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    explicit Callback(std::shared_ptr<CallbackSlot> slot) : _slot(std::move(slot)) {}

    template <Wrappable<Callback, Result, Args...> Callable>
    Callback(Callable callable)
        : _slot(CallbackSlot::create(std::make_shared<Function>(std::move(callable)))) {}

    explicit operator bool() const { return _slot && _slot->isDomainRunning(); }
    bool operator==(const Callback& other) const { return _slot == other._slot; }

    /// Gives a default result when there is nothing to call. Errors reach the caller.
    Result operator()(Args... args) const {
        const std::shared_ptr<void> held = _slot ? _slot->function() : nullptr;
        if (!held) return Result();
        const Domain::Scope scope(*_slot->domain());
        return (*static_cast<Function*>(held.get()))(std::forward<Args>(args)...);
    }

    /// Calls it as the event loop does: an error is reported to the callback's domain as uncaught.
    void deliver(Args... args) const {
        if (!*this) return;
        Domain& domain = *_slot->domain();
        try {
            (*this)(std::forward<Args>(args)...);
        } catch (const std::exception& error) {
            domain.reportUncaught(error);
        }
    }

    const std::shared_ptr<CallbackSlot>& slot() const { return _slot; }

private:
    using Function = std::function<Result(Args...)>;

    std::shared_ptr<CallbackSlot> _slot;
};

}  // namespace platform
