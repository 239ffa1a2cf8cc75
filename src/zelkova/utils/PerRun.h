#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/runtime/Domain.h"

namespace zelkova {

// What one run of the framework and the game changes must be gone before the next. A module's code gets
// fresh statics with each load, but a process that runs the game more than once, as the tests and the
// tools do, keeps them. So every static that a run writes is declared in one of the two forms below, and
// both end with the release of the domain that ran.

/// A static that is made at its first use and ends with the domain that used it, so that it goes
/// while the platform is still there and the next run starts afresh.
template <class State>
class PerRun {
public:
    State& get() {
        if (!_state) {
            _state = std::make_unique<State>();
            platform::Domain::current().atRelease([this] { _state.reset(); });
        }
        return *_state;
    }

private:
    std::unique_ptr<State> _state;
};

/// Plain statics, read and written in place, that go back to the values they were declared with. Defined
/// where those statics are visible, it takes their values as it is made, before any run; one that cannot
/// be copied must be declared empty. They are put back in the order given, so that what holds others
/// comes first.
class PerRunValues {
public:
    template <class... Statics>
    explicit PerRunValues(Statics&... statics) : _restores{restorer(statics)...} {}

    PerRunValues(const PerRunValues&) = delete;
    PerRunValues& operator=(const PerRunValues&) = delete;

    /// Has the current run put them back when it ends; again within the run, it does nothing.
    void begin() {
        if (_isBegun) return;
        _isBegun = true;
        platform::Domain::current().atRelease([this] {
            restore();
            _isBegun = false;
        });
    }

    void restore() const {
        for (const auto& restore : _restores) restore();
    }

private:
    template <class Value>
    static std::function<void()> restorer(Value& value) {
        if constexpr (std::is_copy_constructible_v<Value>) {
            return [&value, declared = value] { value = declared; };
        } else {
            return [&value] { value = Value(); };
        }
    }

    std::vector<std::function<void()>> _restores;
    bool _isBegun = false;
};

}  // namespace zelkova
