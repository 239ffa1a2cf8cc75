/*
 * Shows watched keys and their values as two text columns in a window. Changes go into the
 * registry first, and updateDisplay rebuilds both texts from it and fits the window to them.
 * Between beginWatch and endWatch the changes only gather in the registry, and endWatch then shows
 * them together.
 */
#include "zelkova/debug/ZelMonitor.h"

#include <memory>
#include <string>
#include <utility>

#include "zelkova/ZelMath.h"

namespace zelkova {
namespace {

constexpr int kColumnWidth = 80;  // pixels
constexpr int kInitialHeight = 24;
constexpr int kHeightBesidesText = 20;

}  // namespace

ZelMonitor::ZelMonitor(const std::shared_ptr<Sprite>& container, int x, int y)
    : ZelWindow(container, x, y, 2 * kColumnWidth, kInitialHeight),
      _tfKey(makeLabel(2, kTitleBarHeight, formatIn(kGray))),
      _tfValue(makeLabel(kColumnWidth, kTitleBarHeight, formatIn(kWhite))) {
    setTitle("Monitor");
    _tfKey->setWidth(kColumnWidth);
    _tfValue->setWidth(kColumnWidth);
    updateDisplay();
}

void ZelMonitor::show() {
    // Changes made while the window is hidden do not redraw it, so the texts must be rebuilt
    // before it appears.
    updateDisplay();
    ZelWindow::show();
}

void ZelMonitor::watchValue(const std::string& key, const ZelValue& value) {
    if (value.isNull()) {
        _registry.remove(key);
    } else {
        _registry.set(key, value.toString());
    }
    // A value may be watched in every frame, and the record of each call would grow without end.
    _registry.allSetsKeys.clear();
    refreshIfShown();
}

void ZelMonitor::clear() {
    _registry.clear();
    if (_canRedraw) updateDisplay();
}

void ZelMonitor::endWatch() {
    // Without a beginWatch before it, this does nothing. Pairs are not counted: the first endWatch
    // ends the pause, even after two beginWatch calls.
    if (!std::exchange(_canRedraw, true)) refreshIfShown();
}

void ZelMonitor::refreshIfShown() {
    if (_canRedraw && visible()) updateDisplay();
}

void ZelMonitor::updateDisplay() {
    std::string keys;
    std::string values;
    const char* separator = "";
    for (const auto& [key, value] : _registry) {
        keys.append(separator).append(key);
        values.append(separator).append(value.value_or(""));
        separator = "\n";
    }
    _tfKey->setText(_registry.isEmpty() ? "-" : keys);
    _tfValue->setText(_registry.isEmpty() ? "-" : values);

    // A text height of 30 gives a window of 20 + 30 = 50 pixels and columns of 50 - 14 = 36.
    const int height = kHeightBesidesText + ZelMath::ceil(_tfKey->textHeight());
    // The frame needs drawing again only when the number of lines has changed the height.
    if (height == _height) return;
    _height = height;
    _tfKey->setHeight(height - kTitleBarHeight);
    _tfValue->setHeight(height - kTitleBarHeight);
    draw();
}

}  // namespace zelkova
