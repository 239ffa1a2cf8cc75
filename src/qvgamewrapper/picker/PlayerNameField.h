#pragma once

#include <memory>
#include <string>

#include "platform/runtime/Listener.h"
#include "qvgamewrapper/Classic.h"

namespace qvgamewrapper {

/// The picker's field for the player's name, which is saved whenever the field is left. Typing the
/// diagnostic code into it reveals a second field, with the device identifier.
class PlayerNameField {
public:
    /// The two may come in either order, and more than once.
    void setNameField(std::shared_ptr<classic::TextField> field);
    void setDeviceIdField(std::shared_ptr<classic::TextField> field);

private:
    void clearPlayerName();
    void setPlayerName();
    void onChange();
    void checkPlayerName(const std::string& name);

    std::string _playerName;
    std::shared_ptr<classic::TextField> _playerNameField;
    std::shared_ptr<classic::TextField> _deviceIdField;
    platform::Listener<platform::Event> _onFocusIn{[this] { clearPlayerName(); }};
    platform::Listener<platform::Event> _onFocusOut{[this] { setPlayerName(); }};
    platform::Listener<platform::Event> _onChange{[this] { onChange(); }};
};

}  // namespace qvgamewrapper
