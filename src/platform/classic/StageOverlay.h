#pragma once

#include <cstdint>
#include <vector>

#include "platform/classic/Pixels.h"

namespace platform::classic {

class Stage;

/// The stage's picture, in screen pixels, to be laid over the GPU display list. It covers only the part of
/// the screen where the stage shows something, and only what has changed is rasterised again.
class StageOverlay {
public:
    explicit StageOverlay(const Stage& stage) : _stage(stage) {}

    /// Brings the picture up to date and returns the rectangle around the pixels that changed.
    PixelRect update();

    /// The picture of `area()`, without any pixels while the stage shows nothing.
    const Pixels& pixels() const { return _pixels; }
    /// Where the pixels lie on the screen. It holds `inked()`, with room around it for what moves a little.
    PixelRect area() const { return _area; }
    /// The picture is transparent outside this rectangle, which is empty when the stage shows nothing.
    PixelRect inked() const { return _inked; }

private:
    /// One thing that is painted, with all that decides its pixels.
    struct Mark {
        const void* object;  // only compared: it may be gone
        std::uint64_t stamp;
        Matrix transform;
        double alpha;
        PixelRect area;

        bool operator==(const Mark&) const = default;
    };

    /// Makes the pixels anew when the inked rectangle has left them, or fills only a small part of them.
    bool fitArea(Size screen);
    void collectMarks(const DisplayObject& object, const Matrix& transform, std::vector<Mark>& marks) const;
    static PixelRect difference(const std::vector<Mark>& before, const std::vector<Mark>& after);

    const Stage& _stage;
    Pixels _pixels;
    PixelRect _area;
    PixelRect _inked;
    std::vector<Mark> _marks;
    std::uint64_t _treeStamp = 0;
    Matrix _stageToScreen;
    Size _screenSize;
};

}  // namespace platform::classic
