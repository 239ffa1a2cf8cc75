#pragma once

#include <memory>
#include <string>

#include "qvgamewrapper/Classic.h"

namespace qvgamewrapper {

/// Red text over the screen, with a "[DEBUG]" trace line for each of its lines. A tap hides it until the
/// next line.
class DebugText {
public:
    explicit DebugText(classic::Sprite& parent) : _parent(parent) {}

    void addLine(const std::string& message);

    void hideText();

    /// While it is off, lines are dropped.
    bool showDebug = false;

private:
    void setupTextDebug();

    classic::Sprite& _parent;
    std::shared_ptr<classic::TextField> _field;
};

/// Writes a line to the root object's debug text; nothing before the root is made.
void textDebug(const std::string& message);

}  // namespace qvgamewrapper
