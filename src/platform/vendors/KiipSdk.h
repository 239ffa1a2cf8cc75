#pragma once

#include <optional>
#include <string>

namespace platform {

/// Kiip's rewards for the moments of a game.
class KiipSdk {
public:
    virtual ~KiipSdk() = default;

    virtual void create(const std::string& key, const std::optional<std::string>& secret) = 0;
    virtual void saveMoment(const std::string& id) = 0;
};

}  // namespace platform
