/*
 * Passes a player's presses, moves, wheel turns, text and keys to the stage's input, offering each
 * key first to the application as a keyboard event. Pointer actions go through a queue that stops
 * at a release whose press no frame has seen. Keys are tracked in `_heldKeys`, where a release
 * that comes too early is only marked. `endFrame` lets both kinds through, so without a call for
 * each frame they go on waiting.
 */
#include "platform/runtime/DeviceInput.h"

#include <algorithm>

#include "platform/classic/Stage.h"
#include "platform/classic/StageInput.h"
#include "platform/runtime/Application.h"

namespace platform {

using classic::KeyboardEvent;

void DeviceInput::turnWheel(int delta) {
    _stage.input().turnWheel(delta);
}

void DeviceInput::pressKey(const Key& key) {
    // A key let go and pressed again within one frame is lifted first, so that the second press
    // counts as a new one and not as a repeat.
    if (const auto held = findKey(key.code); held != _heldKeys.end() && held->isReleased) liftKey(held);

    const bool isRepeat = findKey(key.code) != _heldKeys.end();
    if (!isRepeat) _heldKeys.push_back({key});
    if (key.code == classic::key::kEscape) {
        if (isRepeat) return;
        // The Back key goes down and up before Escape's own key down is sent, which follows even
        // if Back has asked the application to exit.
        back();
    }
    sendKeyDown(key);
}

void DeviceInput::releaseKey(int code) {
    const auto held = findKey(code);
    if (held == _heldKeys.end()) return;
    held->isReleased = true;
    if (held->wasSeen) liftKey(held);
}

void DeviceInput::type(std::string_view text) {
    _stage.input().typeText(text);
}

void DeviceInput::back() {
    const Key key{classic::key::kBack};
    // Exiting is the default action of Back, so a listener that prevents it keeps the app running.
    if (sendKeyDown(key)) _application.exit();
    sendKeyUp(key);
}

void DeviceInput::setActive(bool isActive) {
    if (isActive == _isActive) return;
    _isActive = isActive;
    if (!isActive) {
        // If no frame has seen the press, this release stays queued until `endFrame`. The keys
        // below are lifted at once, seen or not.
        release();
        while (!_heldKeys.empty()) liftKey(_heldKeys.begin());
    }
    _stage.dispatchEvent(Event(isActive ? classic::Stage::kActivate : classic::Stage::kDeactivate));
}

void DeviceInput::close() {
    setActive(false);
    _application.exit();
}

void DeviceInput::endFrame() {
    // Press, release, press, release within one frame take two calls: the first delivers the first
    // release and the second press, which sets the flag again and holds the last release for the
    // next.
    _isPressUnseen = false;
    deliverPointerActions();

    for (HeldKey& held : _heldKeys) held.wasSeen = true;
    // The search starts over after each key, because the key-up listeners may change `_heldKeys`
    // and invalidate any iterator.
    while (true) {
        const auto released = std::ranges::find_if(_heldKeys, &HeldKey::isReleased);
        if (released == _heldKeys.end()) break;
        liftKey(released);
    }
}

void DeviceInput::submit(const PointerAction& action) {
    _pointerActions.push_back(action);
    deliverPointerActions();
}

void DeviceInput::deliverPointerActions() {
    while (!_pointerActions.empty()) {
        const PointerAction action = _pointerActions.front();
        if (action.kind == PointerAction::Kind::release && _isPressUnseen) return;
        _pointerActions.pop_front();
        deliver(action);
    }
}

void DeviceInput::deliver(const PointerAction& action) {
    classic::StageInput& input = _stage.input();
    switch (action.kind) {
        case PointerAction::Kind::press:
            _position = action.position;
            _isPressUnseen = true;
            input.pressPointer(_position);
            break;
        case PointerAction::Kind::move:
            _position = action.position;
            input.movePointer(_position);
            break;
        // A release carries no position of its own and happens where the pointer last was.
        case PointerAction::Kind::release: input.releasePointer(_position); break;
    }
}

std::vector<DeviceInput::HeldKey>::iterator DeviceInput::findKey(int code) {
    return std::ranges::find(_heldKeys, code, [](const HeldKey& held) { return held.key.code; });
}

void DeviceInput::liftKey(std::vector<HeldKey>::iterator held) {
    // Copied and erased before sending, since a listener may press or release keys while the event
    // is under way.
    const Key key = held->key;
    _heldKeys.erase(held);
    sendKeyUp(key);
}

// Returns false when a listener prevented the key's default.
bool DeviceInput::sendKeyDown(const Key& key) {
    KeyboardEvent event(KeyboardEvent::kKeyDown, key.code, key.charCode, key.modifiers);
    const bool isAllowed = _application.dispatchEvent(event);
    if (event.isPropagationStopped()) return isAllowed;
    // The stage gets the key even when the application's listener prevented the default; only
    // stopping the event keeps it away.
    return _stage.input().pressKey(key.code, key.charCode, key.modifiers) && isAllowed;
}

void DeviceInput::sendKeyUp(const Key& key) {
    KeyboardEvent event(KeyboardEvent::kKeyUp, key.code, key.charCode, key.modifiers);
    _application.dispatchEvent(event);
    if (!event.isPropagationStopped()) _stage.input().releaseKey(key.code, key.charCode, key.modifiers);
}

}  // namespace platform
