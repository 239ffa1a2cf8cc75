#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "zelkova/signals/ZelClass.h"
#include "zelkova/signals/ZelValue.h"

namespace zelkova {

/// A function that knows its parameters and has an identity. The same method of the same object, or the
/// same plain function, is the same listener however often it is named; a lambda equals only the copies
/// of the listener that was made from it.
class ZelListener {
public:
    ZelListener() = default;

    /// The object must outlive the listener's use. If shared pointers own it, it is held during each call.
    template <class Object, class Result, class Class, class... Parameters>
    ZelListener(Object* object, Result (Class::*method)(Parameters...))
        : _target(std::make_shared<TargetOf<Method<Class, decltype(method)>, Parameters...>>(
              Method<Class, decltype(method)>{object, method})) {}

    template <OtherThan<ZelListener> Callable,
              class Function = decltype(std::function(std::declval<Callable>()))>
    ZelListener(Callable callable)
        : _target(targetFor(std::move(callable), static_cast<Function*>(nullptr))) {}

    explicit operator bool() const { return _target != nullptr; }
    bool operator==(const ZelListener& other) const {
        return _target == other._target || (_target && other._target && _target->equals(*other._target));
    }

    const ZelClasses& parameterClasses() const { return _target->parameterClasses; }
    std::size_t parameterCount() const { return parameterClasses().size(); }

    /// Passes as many of the values as there are parameters; too few, or one of a wrong type, throws
    /// std::invalid_argument. The listener may be destroyed by its own call.
    void operator()(ZelValues values = {}) const;

private:
    struct Target {
        virtual ~Target() = default;
        virtual void call(ZelValues values) = 0;
        virtual bool equals(const Target& other) const = 0;

        ZelClasses parameterClasses;
    };

    template <class Class, class Pointer>
    struct Method {
        template <class... Arguments>
        void operator()(Arguments&&... arguments) const {
            std::shared_ptr<const void> held;
            if constexpr (requires { object->weak_from_this(); }) held = object->weak_from_this().lock();
            (object->*pointer)(std::forward<Arguments>(arguments)...);
        }
        bool operator==(const Method&) const = default;

        Class* object;
        Pointer pointer;
    };

    template <class Callable, class... Parameters>
    struct TargetOf final : Target {
        explicit TargetOf(Callable callable) : callable(std::move(callable)) {
            parameterClasses = {ZelClass::of<Parameters>()...};
        }

        void call(ZelValues values) override { callWith(values, std::index_sequence_for<Parameters...>()); }

        template <std::size_t... Indices>
        void callWith([[maybe_unused]] ZelValues values, std::index_sequence<Indices...>) {
            callable(values[Indices].template as<Parameters>()...);
        }

        bool equals([[maybe_unused]] const Target& other) const override {
            if constexpr (std::equality_comparable<Callable> && !std::is_empty_v<Callable>) {
                const auto* sameKind = dynamic_cast<const TargetOf*>(&other);
                return sameKind != nullptr && sameKind->callable == callable;
            }
            return false;
        }

        Callable callable;
    };

    template <class Callable, class Result, class... Parameters>
    static std::shared_ptr<Target> targetFor(Callable callable,
                                             std::function<Result(Parameters...)>* /*signature*/) {
        return std::make_shared<TargetOf<Callable, Parameters...>>(std::move(callable));
    }

    std::shared_ptr<Target> _target;
};

/// Says that fewer values came than were expected.
std::string tooFewArgumentsMessage(std::size_t expected, std::size_t received);

/// "1 argument", "2 arguments".
std::string argumentCountText(std::size_t count);

}  // namespace zelkova
