/*
 * Makes one text field on the first line written while debugging is on, then appends every later
 * line to it and shows it again.
 */
#include "qvgamewrapper/startup/DebugText.h"

#include "platform/classic/MouseEvent.h"
#include "platform/classic/Sprite.h"
#include "platform/classic/TextField.h"
#include "platform/runtime/Runtime.h"

namespace qvgamewrapper {
namespace {

constexpr double kSide = 600;

}  // namespace

void DebugText::addLine(const std::string& message) {
    // Leaving before the field is made means that a run with debugging off adds nothing to the
    // parent.
    if (!showDebug) return;
    if (!_field) setupTextDebug();
    platform::trace("[DEBUG] " + message);
    _field->appendText(message + "\n");
    _field->setVisible(true);
}

// The text is kept, so the next line reappears below the earlier ones. Before the first line there
// is no field to hide.
void DebugText::hideText() {
    if (_field) _field->setVisible(false);
}

void DebugText::setupTextDebug() {
    _field = std::make_shared<classic::TextField>();
    _field->setWidth(kSide);
    _field->setHeight(kSide);
    _field->setTextColor(0xFF0000);
    _field->setBackground(0xFFFFFF);
    _field->setWordWrap(true);
    _field->setSelectable(false);
    _field->scrollToEnd();
    _field->addEventListener(classic::MouseEvent::kClick, [this] { hideText(); });
    _parent.addChild(_field);
}

}  // namespace qvgamewrapper
