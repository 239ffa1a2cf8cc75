#pragma once

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace zelkova {

/// A slot for a function that someone may attach. Calling an empty one does nothing, and arguments left
/// out at the end take their type's default.
template <class... Parameters>
class ZelHook {
public:
    ZelHook& operator=(std::function<void(Parameters...)> function) {
        _function = std::move(function);
        return *this;
    }

    explicit operator bool() const { return _function != nullptr; }

    void operator()(Parameters... arguments) const {
        if (_function) _function(std::forward<Parameters>(arguments)...);
    }

    template <class... Given, class = std::enable_if_t<(sizeof...(Given) < sizeof...(Parameters))>>
    void operator()(Given&&... given) const {
        using Next = std::remove_cvref_t<std::tuple_element_t<sizeof...(Given), std::tuple<Parameters...>>>;
        (*this)(std::forward<Given>(given)..., Next());
    }

private:
    std::function<void(Parameters...)> _function;
};

}  // namespace zelkova
