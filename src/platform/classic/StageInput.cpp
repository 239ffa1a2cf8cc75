/*
 * Turns pointer and key input into events for the innermost object under the pointer, the object
 * held down or the focused field. Moves, presses and releases first go through pointAt, which
 * converts the position to stage coordinates and sends any out and over events, so these come
 * before the event itself. While the button is down, the pressed object keeps receiving moves,
 * wherever the pointer goes. Listeners may take objects off the stage during a dispatch, so the
 * hovered and pressed pointers can become null between two steps.
 */
#include "platform/classic/StageInput.h"

#include <utility>

#include "platform/classic/MouseEvent.h"
#include "platform/classic/Stage.h"
#include "platform/classic/TextField.h"

namespace platform::classic {
namespace {

TextField* asSelectableText(DisplayObject* object) {
    auto* field = dynamic_cast<TextField*>(object);
    return field != nullptr && (field->editable() || field->selectable()) ? field : nullptr;
}

// Climbs from the first object until a sprite contains the second. With a label pressed and an
// icon of the same button hovered, the result is the button. Without a shared ancestor it is null,
// which send ignores.
DisplayObject* innermostAround(DisplayObject& one, const DisplayObject& other) {
    if (&one == &other) return &one;
    Sprite* sprite = dynamic_cast<Sprite*>(&one);
    if (sprite == nullptr) sprite = one.parent();
    while (sprite != nullptr && !sprite->contains(other)) sprite = sprite->parent();
    return sprite;
}

}  // namespace

void StageInput::movePointer(Point screenPosition) {
    pointAt(screenPosition);
    if (_isDown) select(true);
    send(MouseEvent::kMouseMove, _isDown ? _pressed : _hovered);
}

void StageInput::pressPointer(Point screenPosition) {
    if (_isDown) return;
    pointAt(screenPosition);
    _isDown = true;
    _pressed = _hovered;
    // Pressing anything but selectable text clears the focus. This must come before select, which
    // acts only on a pressed field that has the focus.
    _stage.setFocus(asSelectableText(_pressed));
    select(false);
    send(MouseEvent::kMouseDown, _pressed);
}

void StageInput::releasePointer(Point screenPosition) {
    if (!_isDown) return;
    pointAt(screenPosition);
    send(MouseEvent::kMouseUp, _pressed);
    if (_pressed != nullptr && _hovered != nullptr) {
        DisplayObject* clicked = innermostAround(*_pressed, *_hovered);
        // Press on one button and release on another, both directly on the stage, and the climb
        // ends at the stage: no click. The stage is clicked only when it was both pressed and
        // hovered.
        if (clicked != &_stage || _pressed == _hovered) send(MouseEvent::kClick, clicked);
    }
    _isDown = false;
    _pressed = nullptr;
}

void StageInput::turnWheel(int delta) {
    DisplayObject& target = _hovered != nullptr ? *_hovered : _stage;
    target.dispatchEvent(MouseEvent(MouseEvent::kMouseWheel, _position, delta));
}

Cursor StageInput::cursor() const {
    for (const DisplayObject* object = _hovered; object != nullptr; object = object->parent()) {
        const auto* sprite = dynamic_cast<const Sprite*>(object);
        if (sprite != nullptr && sprite->useHandCursor()) return Cursor::hand;
    }
    return asSelectableText(_hovered) != nullptr ? Cursor::text : Cursor::arrow;
}

bool StageInput::pressKey(int keyCode, int charCode, KeyModifiers modifiers) {
    KeyboardEvent event(KeyboardEvent::kKeyDown, keyCode, charCode, modifiers);
    if (!keyTarget().dispatchEvent(event)) return false;
    // The focus is read again here, because a listener may have moved it during the dispatch.
    if (TextField* field = _stage.focus()) field->pressKey(event);
    return true;
}

void StageInput::releaseKey(int keyCode, int charCode, KeyModifiers modifiers) {
    keyTarget().dispatchEvent(KeyboardEvent(KeyboardEvent::kKeyUp, keyCode, charCode, modifiers));
}

void StageInput::typeText(std::string_view text) {
    if (TextField* field = _stage.focus()) field->type(text);
}

DisplayObject* StageInput::findTarget(DisplayObject& object, Point parentPoint) {
    const Matrix matrix = object.matrix();
    if (!object.mouseEnabled() || !matrix.isInvertible()) return nullptr;
    // The mask is tested with the same parent point, so its matrix counts from the object's parent
    // too.
    if (object._mask && findTarget(*object._mask, parentPoint) == nullptr) return nullptr;

    const Point point = matrix.inverted().apply(parentPoint);
    const auto& children = object.children();
    // The last child is in front, so the first hit from the back of the list wins.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        DisplayObject* found = (*child)->isShown() ? findTarget(**child, point) : nullptr;
        if (found != nullptr) return (*child)->parent()->mouseChildren() ? found : &object;
    }
    return object.contentContains(point) ? &object : nullptr;
}

void StageInput::forget(const DisplayObject& leaving) {
    if (_hovered == &leaving) _hovered = nullptr;
    if (_pressed == &leaving) _pressed = nullptr;
}

void StageInput::pointAt(Point screenPosition) {
    const Matrix toScreen = _stage.stageToScreen();
    if (toScreen.isInvertible()) _position = toScreen.inverted().apply(screenPosition);

    DisplayObject* under = findTarget(_stage, _position);
    if (under == nullptr) under = &_stage;
    if (under == _hovered) return;
    // The new object is stored before the out event goes out. If a listener then removes that
    // object, forget clears it and the over event is dropped.
    send(MouseEvent::kMouseOut, std::exchange(_hovered, under));
    send(MouseEvent::kMouseOver, _hovered);
}

void StageInput::send(std::string_view type, DisplayObject* target) {
    if (target == nullptr) return;
    if (target == &_stage) {
        const bool hasPointer = _isDown ? _pressed == &_stage : _followsHover;
        if (!hasPointer) return;
        _stage._mousePosition = _position;
    }
    target->dispatchEvent(MouseEvent(type, _position));
}

void StageInput::select(bool extendsSelection) {
    TextField* field = _stage.focus();
    if (field == nullptr || field != _pressed || !field->globalMatrix().isInvertible()) return;
    field->pointAt(field->globalMatrix().inverted().apply(_position), extendsSelection);
}

DisplayObject& StageInput::keyTarget() const {
    if (TextField* field = _stage.focus()) return *field;
    return _stage;
}

}  // namespace platform::classic
