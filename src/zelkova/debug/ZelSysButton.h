/*
 * Declares an icon button that shows the picture of its kind and reports clicks through a
 * replaceable function. The kind selects a pair of pictures, and the hover flag selects one of the
 * pair for the bitmap. Changes of either go through setKind and setIsOver, which keep the bitmap
 * in step.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/classic/Bitmap.h"
#include "platform/classic/Sprite.h"

namespace zelkova {

/// A small icon button of the debug tools. Its pictures are drawn in assets/debug.
class ZelSysButton : public platform::classic::Sprite {
public:
    static constexpr int kSize = 12;  // pixels

    // The values index the image names in ZelSysButton.cpp, so both lists must change together.
    // BUG has to stay last, since the range checks compare with it.
    enum Kind : std::uint8_t {
        CLOSE,
        CONSOLE,
        PERFOMANCE,
        MONITOR,
        SOUND_ON,
        SOUND_OFF,
        MUSIC_ON,
        MUSIC_OFF,
        DEBUGDRAW_ON,
        DEBUGDRAW_OFF,
        ADD,
        DEL,
        CLEAR,
        EXIT,
        CURSOR,
        MOVE_UP,
        MOVE_UP_RIGHT,
        MOVE_RIGHT,
        MOVE_RIGHT_DOWN,
        MOVE_DOWN,
        MOVE_MOVE_LEFT_DOWN,
        MOVE_MOVE_LEFT,
        MOVE_MOVE_LEFT_UP,
        OPTIONS,
        PAUSE,
        PLAY,
        PRINT,
        SAVE,
        LOAD,
        WARNING,
        ZEL,
        BUG,
    };

    explicit ZelSysButton(unsigned kind = CLOSE);

    // Drops the handler, the pictures and the place in the parent, and stops mouse input.
    void destroy();

    unsigned kind() const { return _kind; }
    /// A number that is no kind is ignored.
    void setKind(unsigned kind);

    // May be empty, in which case a click does nothing. The button is passed in, so one function
    // can serve several.
    std::function<void(ZelSysButton&)> onClick;

private:
    void setIsOver(bool isOver);

    platform::classic::Pixels _normal;
    platform::classic::Pixels _over;
    std::shared_ptr<platform::classic::Bitmap> _bitmap = std::make_shared<platform::classic::Bitmap>();
    unsigned _kind = CLOSE;
    bool _isOver = false;
};

}  // namespace zelkova
