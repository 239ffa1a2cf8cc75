#pragma once

#include <string>

namespace platform {

/// Kochava's install attribution, which needs nothing more once it is created.
class KochavaSdk {
public:
    virtual ~KochavaSdk() = default;

    virtual void create(const std::string& appId) = 0;
};

}  // namespace platform
