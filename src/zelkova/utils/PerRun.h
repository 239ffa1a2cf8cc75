#pragma once

#include <memory>

#include "platform/runtime/Domain.h"

namespace zelkova {

/// Holds a static that is made at its first use and ends with the domain that used it, so that it goes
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

}  // namespace zelkova
