#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/runtime/Domain.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/RuntimeOptions.h"

namespace platform {

/// One run of the app: its options, its event loop and its root domain. One exists at a time.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// Throws std::logic_error outside a run.
    static Runtime& current();
    static bool isUnderWay();

    const RuntimeOptions& options() const { return _options; }
    EventLoop& loop() { return _loop; }
    Domain& rootDomain() { return _rootDomain; }

    /// The run's one object of a platform class, such as the mixer. It is made in the root domain when it is
    /// first asked for, and destroyed after that domain's release, the latest first.
    template <class Facility>
    Facility& facility() {
        const auto make = []() -> std::shared_ptr<void> { return std::make_shared<Facility>(); };
        return *static_cast<Facility*>(findOrMakeFacility(typeid(Facility), make));
    }

private:
    struct Slot {
        const std::type_info* type;
        std::shared_ptr<void> object;
    };

    void* findOrMakeFacility(const std::type_info& type, std::shared_ptr<void> (*make)());

    RuntimeOptions _options;
    Domain _rootDomain;
    Domain::Scope _rootScope{_rootDomain};
    EventLoop _loop;
    std::vector<Slot> _facilities;
};

/// Writes a line to the trace channel.
void trace(std::string_view line);

/// Milliseconds since the run began.
std::uint32_t milliseconds();

/// A uniform random number in [0, 1).
double random();

}  // namespace platform
