/*
 * Tracks keys in two ways: a public flag that changes as the event arrives, and a button state
 * that moves on in update(). The constructor fills _keys, from name to code, and _map, from code
 * to record. The event handlers then find a record by code, and isPressed() and isReleased() find
 * it by name.
 */
#include "zelkova/ZelKeyboard.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace zelkova {
namespace {

constexpr int kLastCharacterCode = 'Z';

[[noreturn]] void refuseName(std::string_view name) {
    throw std::invalid_argument("ZelKeyboard: Unknown key '" + std::string(name) + "'.");
}

}  // namespace

ZelKeyboard::ZelKeyboard() {
    for (int code = 0; code <= kLastCharacterCode; ++code)
        addKey(std::string(1, static_cast<char>(code)), code, nullptr);
    // Named keys come second, so their record, which carries the flag, replaces the plain
    // character's at the same code. The character stays in _keys and leads to the new record.
    for (const NamedKey& key : namedKeys()) {
        if (key.code) addKey(key.name, *key.code, key.flag);
    }
}

bool ZelKeyboard::isDown(std::string_view name) const {
    for (const NamedKey& key : namedKeys()) {
        if (key.name == name) return this->*key.flag;
    }
    refuseName(name);
}

bool ZelKeyboard::isPressedAny() const {
    return std::any_of(_map.begin(), _map.end(),
                       [](const auto& record) { return record && record->state.isPressed(); });
}

void ZelKeyboard::update() {
    for (auto& record : _map) {
        if (record) record->state.update();
    }
}

void ZelKeyboard::reset() {
    // The assignment goes through the base class, so it clears the flags alone; names, codes and
    // registered functions stay.
    static_cast<ZelKeyFlags&>(*this) = {};
    for (auto& record : _map) {
        if (record) record->state = {};
    }
}

void ZelKeyboard::unregisterFunction(const ZelNameOrFunction& nameOrFunction) {
    if (const auto name = nameIn(_functions, nameOrFunction)) _functions.remove(*name);
}

void ZelKeyboard::keyDownHandler(const platform::classic::KeyboardEvent& event) {
    Record* record = findRecord(event.keyCode());
    if (record == nullptr) return;
    record->state.press();
    // Set before the function runs, which therefore already finds the key down.
    if (record->flag != nullptr) this->*record->flag = true;
    _functions.get(record->name)();
}

void ZelKeyboard::keyUpHandler(const platform::classic::KeyboardEvent& event) {
    Record* record = findRecord(event.keyCode());
    if (record == nullptr) return;
    record->state.release();
    if (record->flag != nullptr) this->*record->flag = false;
}

void ZelKeyboard::addKey(std::string_view name, int keyCode, KeyFlag flag) {
    _keys.set(name, keyCode);
    _map.at(keyCode) = Record{std::string(name), flag};
}

const ZelKeyboard::Record& ZelKeyboard::recordNamed(std::string_view name) const {
    const std::optional<int> code = _keys.get(name);
    if (!code) refuseName(name);
    const std::optional<Record>& record = _map.at(*code);
    if (!record) refuseName(name);
    return *record;
}

ZelKeyboard::Record* ZelKeyboard::findRecord(int keyCode) {
    // operator[] checks no bounds, so a code outside 0 to 255 has to end here.
    if (keyCode < 0 || keyCode >= std::ssize(_map)) return nullptr;
    std::optional<Record>& record = _map[keyCode];
    return record ? &*record : nullptr;
}

}  // namespace zelkova
