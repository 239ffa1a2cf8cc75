#pragma once

#include <string>

#include "platform/runtime/Value.h"

namespace qvgamewrapper {

class GameWrapper;

/// What the host does on each command of the game.
class GameCommands {
public:
    explicit GameCommands(GameWrapper& host);

    /// Acts on the command and then passes its name to the host's signaller. No error reaches the game.
    void onGameApiEvent(const std::string& command, const std::string& id, const platform::Value::List& args);

private:
    void act(const std::string& command, const std::string& id, const platform::Value::List& args);
    void onGameReady(const std::string& id);
    void openAppPurchasePage(const std::string& packageId);
    void onCustomCommand(const std::string& name);

    GameWrapper& _host;
};

}  // namespace qvgamewrapper
