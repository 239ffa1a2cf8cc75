#pragma once

#include <memory>

#include "platform/runtime/Runtime.h"

namespace qvgamewrapper {

/// The run's one `State`, made when it is first asked for and gone when the run ends. It stands behind
/// the container's static classes, so that several runs can follow each other in one process.
template <class State>
State& perRun() {
    static std::unique_ptr<State> state;
    if (!state) {
        state = std::make_unique<State>();
        platform::Runtime::current().rootDomain().atRelease([] { state.reset(); });
    }
    return *state;
}

}  // namespace qvgamewrapper
