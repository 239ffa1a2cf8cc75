#pragma once

#include <string>
#include <vector>

namespace platform {

struct NetworkInterface {
    /// Like "0A:1B:2C:3D:4E:5F".
    std::string hardwareAddress;
    bool active = false;
    /// It is carried by another interface, as a VLAN or a bridge is.
    bool hasParent = false;
};

/// The machine's interfaces in the system's order, without the loopback, which is alike on every machine;
/// or else those that the run's options give.
std::vector<NetworkInterface> networkInterfaces();

}  // namespace platform
