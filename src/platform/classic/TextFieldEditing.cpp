/*
 * Turns focus, points, keys and typed characters into moves of a text field's caret and changes of
 * its text. `_caret` and `_anchor` are byte offsets at the two ends of the selection, and equal
 * when nothing is selected. Deleting and typing both go through edit(), which replaces a range,
 * collapses the selection behind the new text and then reports the change.
 */
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/classic/KeyboardEvent.h"
#include "platform/classic/TextField.h"
#include "platform/classic/TextLayout.h"

namespace platform::classic {
namespace {

bool isInsideCharacter(const std::string& text, std::size_t position) {
    // UTF-8 continuation bytes have the form 10xxxxxx. The end of the text counts as a boundary,
    // so the searches below can stop there.
    return position < text.size() && (text[position] & 0xC0) == 0x80;
}

std::size_t characterBefore(const std::string& text, std::size_t position) {
    while (position > 0) {
        --position;
        if (!isInsideCharacter(text, position)) break;
    }
    return position;
}

std::size_t characterAfter(const std::string& text, std::size_t position) {
    while (position < text.size()) {
        ++position;
        if (!isInsideCharacter(text, position)) break;
    }
    return position;
}

}  // namespace

void TextField::setFocused(bool isFocused) {
    _isFocused = isFocused;
    moveCaret(isFocused ? _text.size() : 0, false);
}

void TextField::pointAt(Point point, bool extendsSelection) {
    const Point origin = textOrigin();
    moveCaret(layout().positionAt({point.x - origin.x, point.y - origin.y}), extendsSelection);
}

void TextField::moveCaret(std::size_t position, bool extendsSelection) {
    _caret = position;
    if (!extendsSelection) _anchor = position;
    contentChanged();
}

void TextField::pressKey(const KeyboardEvent& key) {
    if (!_isEditable) return;
    const std::size_t before = characterBefore(_text, _caret);
    const std::size_t after = characterAfter(_text, _caret);
    const bool hasSelection = _anchor != _caret;
    switch (key.keyCode()) {
        case key::kLeft: return moveCaret(before, key.shiftKey());
        case key::kRight: return moveCaret(after, key.shiftKey());
        case key::kHome: return moveCaret(0, key.shiftKey());
        case key::kEnd: return moveCaret(_text.size(), key.shiftKey());
        // With no selection at the start of the text, `before` equals `_caret`, and edit() does
        // nothing.
        case key::kBackspace: return edit(_caret, hasSelection ? _anchor : before, {});
        case key::kDelete: return edit(_caret, hasSelection ? _anchor : after, {});
        default: return;
    }
}

void TextField::type(std::string_view text) {
    std::string printable(text);
    // Line breaks and tabs go too. The byte is unsigned, so that the bytes of non-ASCII
    // characters, from 0x80 up, are not taken for control characters.
    std::erase_if(printable, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; });
    if (_isEditable && !printable.empty()) edit(_caret, _anchor, printable);
}

void TextField::edit(std::size_t from, std::size_t to, std::string_view text) {
    if (from == to && text.empty()) return;
    // A selection made backwards has its caret before its anchor.
    const auto [begin, end] = std::minmax(from, to);
    replaceText(begin, end, text);
    // The caret moves before the event goes out, so that listeners find it behind the new text.
    moveCaret(begin + text.size(), false);
    dispatchEvent(Event(kChange, true));
}

}  // namespace platform::classic
