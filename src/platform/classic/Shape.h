/*
 * Puts one vector drawing into the display tree: callers draw through the reference, and the
 * protected overrides answer the tree from that same drawing.
 */
#pragma once

#include "platform/classic/DisplayObject.h"
#include "platform/classic/Graphics.h"

namespace platform::classic {

/// A vector drawing with no children.
class Shape : public DisplayObject {
public:
    Graphics& graphics() { return _graphics; }

protected:
    Rect contentBounds() const override;
    void paintContent(Painter& painter) const override;
    bool contentContains(Point point) const override;

private:
    Graphics _graphics{*this};
};

}  // namespace platform::classic
