#pragma once

#include <concepts>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>

#include "zelkova/ZelBasic.h"
#include "zelkova/events/IEvent.h"

namespace zelkova {

/// The types that a `ZelValue` holds by copy.
template <class T>
concept PlainValue =
    std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, double> || std::same_as<T, std::string>;

/// The type behind a parameter's reference or pointer.
/// Any type but `Other`.
template <class T, class Other>
concept OtherThan = !std::same_as<T, Other>;

template <class Parameter>
using BareType = std::remove_cv_t<std::remove_pointer_t<std::remove_cvref_t<Parameter>>>;

/// A value on its way to a listener: null, a truth value, a number, a text, or a reference to any other
/// object. It does not keep such an object alive.
class ZelValue {
public:
    ZelValue() = default;
    ZelValue(std::nullptr_t) {}
    ZelValue(const char* text) : _content(std::string(text)) {}
    ZelValue(std::string_view text) : _content(std::string(text)) {}

    template <OtherThan<ZelValue> T>
    ZelValue(const T& value) {
        if constexpr (PlainValue<T>) {
            _content = value;
        } else if constexpr (std::is_pointer_v<T>) {
            if (value != nullptr) *this = ZelValue(*value);
        } else {
            Object object{&typeid(T), const_cast<T*>(&value)};
            if constexpr (std::derived_from<T, ZelBasic>) object.basic = const_cast<T*>(&value);
            if constexpr (std::derived_from<T, IEvent>) object.event = const_cast<T*>(&value);
            _content = object;
        }
    }

    bool isNull() const { return std::holds_alternative<std::monostate>(_content); }

    /// Whether it is a `T`. An int is a double too, and framework objects and events are of all their bases.
    template <class T>
    bool is() const {
        return find<T>() != nullptr || (std::same_as<T, double> && find<int>() != nullptr);
    }

    /// The value for a parameter of that type. Only a pointer takes null; what does not fit throws.
    template <class Parameter>
    decltype(auto) as() const {
        using T = BareType<Parameter>;
        constexpr bool isPointer = std::is_pointer_v<std::remove_cvref_t<Parameter>>;
        if (!is<T>() && !(isPointer && isNull())) refuseAs(typeid(T));
        if constexpr (isPointer) {
            return find<T>();
        } else if constexpr (std::same_as<T, double>) {
            return find<int>() != nullptr ? static_cast<double>(*find<int>()) : *find<double>();
        } else {
            return *find<T>();
        }
    }

    std::string toString() const;
    /// Throws the std::invalid_argument which says that this is not a value of that type.
    [[noreturn]] void refuseAs(const std::type_info& type) const;

private:
    struct Object {
        const std::type_info* type;
        void* address;
        ZelBasic* basic = nullptr;
        IEvent* event = nullptr;
    };

    template <class T>
    std::conditional_t<PlainValue<T>, const T*, T*> find() const {
        if constexpr (PlainValue<T>) {
            return std::get_if<T>(&_content);
        } else {
            const auto* object = std::get_if<Object>(&_content);
            return object == nullptr ? nullptr : findIn<T>(*object);
        }
    }

    template <class T>
    static T* findIn(const Object& object) {
        if (*object.type == typeid(T)) return static_cast<T*>(object.address);
        if constexpr (std::is_polymorphic_v<T>) {
            return object.basic != nullptr ? dynamic_cast<T*>(object.basic) : dynamic_cast<T*>(object.event);
        }
        return nullptr;
    }

    std::variant<std::monostate, bool, int, double, std::string, Object> _content;
};

using ZelValues = std::span<const ZelValue>;

}  // namespace zelkova
