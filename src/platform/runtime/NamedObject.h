#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/runtime/Value.h"

namespace platform {

/// An object whose fields and operations are reached by name: the face that a class or an object shows to
/// code that cannot include it. Each member runs in the domain that defined it.
class NamedObject {
public:
    static std::shared_ptr<NamedObject> create();

    /// The variable must live as long as the current domain.
    template <class T>
    void defineField(std::string_view name, T& variable) {
        define(name, {[&variable] { return Value(variable); },
                      [&variable](const Value& value) { variable = value.to<T>(); }});
    }

    /// Arguments are converted to the callable's parameters as by `Value::to`, and its result to a value.
    /// `defaults` stand in for its last parameters where the caller leaves those out.
    template <class Callable>
    void defineOperation(std::string_view name, Callable callable, const Value::List& defaults = {}) {
        defineTyped(name, std::function(std::move(callable)), defaults);
    }

    bool has(std::string_view name) const;

    /// These throw std::invalid_argument for a missing member, one of the wrong kind or a wrong number of
    /// arguments. An operation's own errors reach the caller.
    Value get(std::string_view name) const;
    void set(std::string_view name, const Value& value);
    Value call(std::string_view name, Value::List arguments = {}) const;

private:
    struct Member {
        Callback<Value()> getter;
        Callback<void(const Value&)> setter;
        Value::Function operation;
        std::size_t parameterCount = 0;
        Value::List defaults;
    };

    template <class Result, class... Parameters>
    void defineTyped(std::string_view name, std::function<Result(Parameters...)> function,
                     const Value::List& defaults) {
        auto operation = [function = std::move(function)](const Value::List& arguments) {
            return invoke(function, arguments, std::index_sequence_for<Parameters...>());
        };
        define(name, {{}, {}, std::move(operation), sizeof...(Parameters), defaults});
    }

    template <class Result, class... Parameters, std::size_t... index>
    static Value invoke(const std::function<Result(Parameters...)>& function, const Value::List& arguments,
                        std::index_sequence<index...>) {
        if constexpr (std::is_void_v<Result>) {
            function(arguments[index].template to<std::decay_t<Parameters>>()...);
            return {};
        } else {
            return function(arguments[index].template to<std::decay_t<Parameters>>()...);
        }
    }

    void define(std::string_view name, Member member);
    const Member& find(std::string_view name) const;

    std::map<std::string, Member, std::less<>> _members;
};

}  // namespace platform
