#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zelkova {

/// A map from text keys to values that also remembers every key ever set. `Value` is a type that can be
/// null, such as a pointer or an optional; a null value counts as absent.
template <class Value>
class ZelStorage {
public:
    void set(std::string_view key, Value value) {
        allSetsKeys.emplace_back(key);
        if (value) {
            _values.insert_or_assign(std::string(key), std::move(value));
        } else {
            remove(key);
        }
    }

    Value get(std::string_view key) const {
        const auto entry = _values.find(key);
        return entry == _values.end() ? Value() : entry->second;
    }

    Value operator[](std::string_view key) const { return get(key); }

    std::optional<std::string> getKey(const Value& value) const {
        const auto entry = std::find_if(begin(), end(), [&](const auto& e) { return e.second == value; });
        return entry == end() ? std::nullopt : std::optional(entry->first);
    }

    /// Returns what the key held.
    Value remove(std::string_view key) {
        const auto entry = _values.find(key);
        return entry == _values.end() ? Value() : std::move(_values.extract(entry).mapped());
    }

    bool containsKey(std::string_view key) const { return _values.contains(key); }
    bool contains(const Value& value) const { return getKey(value).has_value(); }
    void clear() { _values.clear(); }
    int length() const { return static_cast<int>(_values.size()); }
    bool isEmpty() const { return _values.empty(); }

    /// Pairs of key and value, in the order of the keys.
    auto begin() const { return _values.begin(); }
    auto end() const { return _values.end(); }

    /// In the order of the calls of `set`, repeats included; never shortened.
    std::vector<std::string> allSetsKeys;

private:
    std::map<std::string, Value, std::less<>> _values;
};

}  // namespace zelkova
