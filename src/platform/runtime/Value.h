#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/runtime/Callback.h"

namespace platform {

class NamedObject;

/// A value of any kind: what crosses between modules, to and from extensions, and in and out of JSON.
class Value {
public:
    using List = std::vector<Value>;
    using Map = std::map<std::string, Value, std::less<>>;
    using Function = Callback<Value(const List&)>;
    using Object = std::shared_ptr<NamedObject>;

    /// None.
    Value() = default;
    Value(bool truth) : _content(truth) {}
    Value(std::int32_t integer) : _content(integer) {}
    Value(double number) : _content(number) {}
    Value(std::string text) : _content(std::move(text)) {}
    Value(std::string_view text) : _content(std::string(text)) {}
    Value(const char* text) : _content(std::string(text)) {}
    Value(List list) : _content(std::move(list)) {}
    Value(Map map) : _content(std::move(map)) {}
    /// An empty function or object gives none.
    Value(Function function);
    Value(Object object);
    template <class T>
    Value(const std::optional<T>& optional) : Value(optional ? Value(*optional) : Value()) {}

    bool isNone() const { return _content.index() == 0; }

    /// The content when it is of exactly that kind, else null.
    template <class T>
    const T* getIf() const {
        return std::get_if<T>(&_content);
    }

    /// The member of a map; null when it is absent or this is no map.
    const Value* find(std::string_view key) const;

    /// False for none, false, 0, NaN and the empty text.
    bool toBool() const;
    /// 0 for none; NaN for what is neither a number, a truth value nor the text of a number.
    double toNumber() const;
    /// `toNumber()` cut to a whole number in range, NaN giving 0.
    std::int32_t toInt() const;
    /// "null" for none; lists are joined by commas.
    std::string toText() const;

    /// Converts as the operations above do. An optional is empty for none; a list, map, function or object is
    /// empty for any other kind.
    template <class T>
    T to() const {
        if constexpr (std::is_same_v<T, Value>) {
            return *this;
        } else if constexpr (std::is_same_v<T, bool>) {
            return toBool();
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            return toInt();
        } else if constexpr (std::is_same_v<T, double>) {
            return toNumber();
        } else if constexpr (std::is_same_v<T, std::string>) {
            return toText();
        } else if constexpr (requires(T optional) { optional.has_value(); }) {
            return isNone() ? T() : T(to<typename T::value_type>());
        } else {
            return getIf<T>() != nullptr ? *getIf<T>() : T();
        }
    }

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, std::int32_t, double, std::string, List, Map, Function, Object>
        _content;
};

}  // namespace platform
