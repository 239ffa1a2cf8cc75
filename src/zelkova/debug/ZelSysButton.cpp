/*
 * Runs an icon button whose bitmap switches between a normal and a hover picture. setKind draws
 * the symbol for a kind and cuts both pictures from it, and setIsOver chooses which one the bitmap
 * shows. The listeners added in the constructor drive the hover state and pass clicks on to
 * onClick.
 */
#include "zelkova/debug/ZelSysButton.h"

#include <iterator>
#include <string>

#include "platform/classic/MouseEvent.h"
#include "platform/classic/SymbolLibrary.h"
#include "zelkova/utils/PerRun.h"

namespace zelkova {

platform::EmbeddedFiles debugIconFiles();

namespace {

using platform::classic::MouseEvent;
using platform::classic::Pixels;
using platform::classic::SymbolLibrary;

// In the order of the kinds.
constexpr const char* kImageNames[] = {
    "ImgClose",         "ImgConsole",  "ImgPerfomance",   "ImgMonitor",      "ImgSoundOn",     "ImgSoundOff",
    "ImgMusicOn",       "ImgMusicOff", "ImgDebugDrawOn",  "ImgDebugDrawOff", "ImgAdd",         "ImgDel",
    "ImgClear",         "ImgExit",     "ImgCursor",       "ImgMoveUp",       "ImgMoveRightUp", "ImgMoveRight",
    "ImgMoveRightDown", "ImgMoveDown", "ImgMoveLeftDown", "ImgMoveLeft",     "ImgMoveLeftUp",  "ImgOptions",
    "ImgPause",         "ImgPlay",     "ImgPrint",        "ImgSave",         "ImgLoad",        "ImgWarning",
    "ImgZel",           "ImgBug",
};
// This catches a missing or surplus name when a kind is added, but not two names in the wrong
// order.
static_assert(std::size(kImageNames) == ZelSysButton::BUG + 1);

struct Icons {
    SymbolLibrary library = SymbolLibrary::fromFiles(debugIconFiles());
};

// The normal picture, with the hover picture to its right.
Pixels imageOf(unsigned kind) {
    static PerRun<Icons> icons;
    // 24 by 12 pixels, room for both pictures side by side.
    Pixels image(2 * ZelSysButton::kSize, ZelSysButton::kSize);
    image.draw(*icons.get().library.create(std::string("ZelSysButton_") + kImageNames[kind]));
    return image;
}

}  // namespace

ZelSysButton::ZelSysButton(unsigned kind) {
    addChild(_bitmap);
    // setKind ignores a number out of range, which would leave a new button without pictures, so
    // such a number becomes CLOSE here.
    setKind(kind <= BUG ? kind : static_cast<unsigned>(CLOSE));
    setUseHandCursor(true);
    // The button itself, not its bitmap, is then the target of mouse events. ZelWindow relies on
    // that to tell a press on a button from a drag.
    setMouseChildren(false);
    addEventListener(MouseEvent::kMouseOver, [this] { setIsOver(true); });
    addEventListener(MouseEvent::kMouseOut, [this] { setIsOver(false); });
    // No event tells a button that its window has closed under the pointer.
    addEventListener(kRemovedFromStage, [this] { setIsOver(false); });
    addEventListener(MouseEvent::kClick, [this] {
        // The handler runs from a copy, so it may replace onClick or call destroy() without
        // deleting the function that is being executed.
        if (const auto handler = onClick) handler(*this);
    });
}

void ZelSysButton::destroy() {
    onClick = nullptr;
    // The pictures are emptied before the button leaves its parent, because the listener for that
    // puts _normal back on the bitmap.
    _normal = _over = {};
    removeChild(*_bitmap);
    _bitmap->setPixels({});
    setMouseEnabled(false);
    removeFromParent();
}

void ZelSysButton::setKind(unsigned kind) {
    if (kind > BUG) return;
    _kind = kind;
    const Pixels image = imageOf(kind);
    _normal = image.cropped({0, 0, kSize, kSize});
    _over = image.cropped({kSize, 0, kSize, kSize});
    // The state stays the same, but the bitmap must take its picture from the new pair. A button
    // that changes its kind under the pointer keeps its hover look.
    setIsOver(_isOver);
}

void ZelSysButton::setIsOver(bool isOver) {
    _isOver = isOver;
    _bitmap->setPixels(isOver ? _over : _normal);
}

}  // namespace zelkova
