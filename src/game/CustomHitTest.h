#pragma once

#include "platform/classic/DisplayObject.h"

namespace game {

/// Takes a clip of a layout as a rectangle that is centred on its position and turned with it.
class CustomHitTest {
public:
    CustomHitTest() = delete;

    /// The clip's width and height as placed, before it is turned.
    static platform::Point unrotatedSize(const platform::classic::DisplayObject& clip);
    /// Whether a point in the coordinates of the clip's parent lies in the rectangle or on its edge.
    static bool Check(const platform::classic::DisplayObject& clip, platform::Point point);
};

}  // namespace game
