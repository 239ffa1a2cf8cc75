#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/NamedObject.h"

namespace qvgamewrapper {

class GameWrapper;

/// The operations that a game calls by name on its client's `wrapperAPI`.
class HostOperations {
public:
    explicit HostOperations(GameWrapper& host);
    HostOperations(const HostOperations&) = delete;
    HostOperations& operator=(const HostOperations&) = delete;

    const platform::Value::Object& hostObject() const { return _object; }

    /// Adds to the packages that count as installed where the device lists none.
    void addFakePackageId(std::string id) { _fakePackageIds.push_back(std::move(id)); }

private:
    void defineGameServices();
    void defineAdverts();
    void defineDevice();
    void defineCoins();
    void defineGameData();
    void defineInsights();

    void grantAchievement(const std::string& id);
    bool isPackageInstalled(const std::string& id) const;
    std::vector<std::string> installedPackageIds() const;

    GameWrapper& _host;
    platform::Value::Object _object = platform::NamedObject::create();
    std::vector<std::string> _fakePackageIds{"empty"};
};

}  // namespace qvgamewrapper
