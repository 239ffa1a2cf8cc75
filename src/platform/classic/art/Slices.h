#pragma once

#include "platform/classic/Figure.h"

namespace platform::classic {

/// A width and a height in design units.
struct Extent {
    double width = 0;
    double height = 0;

    Rect centred() const { return {-width / 2, -height / 2, width, height}; }
};

/// Where a sliced drawing is cut, which lets it be laid out at any size around (0, 0).
struct Slices {
    /// Along one axis: the edges of the box, and between them the stretch that repeats.
    struct Cuts {
        double boxBegin;
        double tileBegin;
        double tileEnd;
        double boxEnd;

        bool isInOrder() const {
            return boxBegin <= tileBegin && tileBegin + 1 <= tileEnd && tileEnd <= boxEnd;
        }
    };

    Cuts across;
    Cuts down;

    /// The box of that size, and the ink that overhangs it.
    Rect bounds(const Figure& drawing, Extent size) const;
    void paint(Painter& painter, const Figure& drawing, Extent size) const;
};

}  // namespace platform::classic
