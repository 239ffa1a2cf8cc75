/*
 * Keeps a player's name in step between a text field and a local store, and shows the device
 * identifier for one special name. Outside editing, the field shows a greeting with the saved
 * name; gaining focus swaps in the bare name, each change is checked against the code, and losing
 * focus saves the text and restores the greeting.
 */
#include "qvgamewrapper/picker/PlayerNameField.h"

#include <exception>
#include <optional>
#include <utility>

#include "platform/classic/TextField.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Store.h"
#include "qvgamewrapper/Log.h"
#include "qvgamewrapper/bridges/WrapperTools.h"
#include "qvgamewrapper/settings/BuildSettings.h"

namespace qvgamewrapper {
namespace {

constexpr const char* kDefaultName = "Player";

/// Saves the name, if one is given or none has been saved, and returns the saved one. A store that cannot
/// be opened only means that the name is not remembered.
std::string savedName(const std::optional<std::string>& newName) {
    try {
        const auto store = platform::Store::open("sel_name");
        // With no new name, the default is written only when the store has none, so a name saved
        // earlier survives.
        if (newName || store->get("name").isNone()) {
            store->data()["name"] = newName.value_or(kDefaultName);
            store->flush();
        }
        return store->get("name").toText();
    } catch (const std::exception& error) {
        Log()(std::string("[ERROR] could not open the player's name:") + error.what(), Log::kError);
        return newName.value_or(kDefaultName);
    }
}

}  // namespace

void PlayerNameField::setNameField(std::shared_ptr<classic::TextField> field) {
    _playerNameField = std::move(field);
    _playerName = savedName(std::nullopt);
    _playerNameField->setText("Welcome " + _playerName);
    _playerNameField->addEventListener(classic::TextField::kFocusIn, _onFocusIn);
    _playerNameField->addEventListener(classic::TextField::kFocusOut, _onFocusOut);
    _playerNameField->addEventListener(classic::TextField::kChange, _onChange);
}

void PlayerNameField::setDeviceIdField(std::shared_ptr<classic::TextField> field) {
    _deviceIdField = std::move(field);
    _deviceIdField->setVisible(false);
    _deviceIdField->setText(WrapperTools::getDeviceID());
}

// Without this step "Welcome Ann" would be what the player edits, and leaving the field would save
// the greeting as part of the name.
void PlayerNameField::clearPlayerName() {
    _playerNameField->setText(_playerName);
}

void PlayerNameField::setPlayerName() {
    // An emptied field saves "Player" and then shows "Welcome Player".
    _playerName = savedName(_playerNameField->text().empty() ? kDefaultName : _playerNameField->text());
    _playerNameField->setText("Welcome " + _playerName);
    checkPlayerName(_playerName);
}

void PlayerNameField::onChange() {
    checkPlayerName(_playerNameField->text());
}

void PlayerNameField::checkPlayerName(const std::string& name) {
    const std::string& code = BuildSettings::current().diagnosticCode;
    // Only the typed name is lowercased, so the code itself must be in lower case to match. An
    // empty code keeps the field hidden, even for an empty name.
    if (_deviceIdField) _deviceIdField->setVisible(!code.empty() && platform::toLower(name) == code);
}

}  // namespace qvgamewrapper
