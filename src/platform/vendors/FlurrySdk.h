#pragma once

#include <string>

namespace platform {

/// Flurry's usage analytics.
class FlurrySdk {
public:
    virtual ~FlurrySdk() = default;

    virtual void startSession(const std::string& apiKey) = 0;
    virtual void endSession() = 0;
};

}  // namespace platform
