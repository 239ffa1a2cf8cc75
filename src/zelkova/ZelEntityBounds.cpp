// The part of ZelEntity that keeps its corners and the box around them.

#include <algorithm>

#include "zelkova/ZelEntity.h"

namespace zelkova {

// Casts a ray to the right and flips `isInside` at each edge crossed. For a box from (0, 0) to
// (10, 10) and the point (5, 5), the right edge flips it once and the left edge, at x = 0, does
// not, so the point is inside.
bool ZelEntity::hitTest(double worldX, double worldY) const {
    // A ray to the right crosses the outline an odd number of times from inside.
    bool isInside = false;
    ZelPoint previous = vertices.back();
    for (const ZelPoint& corner : vertices) {
        // The same strict test on both ends counts a corner lying exactly on the ray for one side
        // only. A level edge fails it, so `remap` never gets two equal y values.
        if ((corner.y > worldY) != (previous.y > worldY) &&
            worldX < ZelMath::remap(worldY, corner.y, previous.y, corner.x, previous.x)) {
            isInside = !isInside;
        }
        previous = corner;
    }
    return isInside;
}

void ZelEntity::updateBounds() {
    const bool hasMoved = !_oldPosition.equal(globalX, globalY);
    const bool hasResized = !_oldSize.equal(width, height) || !_oldScale.equal(scaleX, scaleY);
    const bool hasTurned = globalAngle != _oldAngle;

    // Unturned frames take the cheap path. Turning back to 0 without moving or resizing goes
    // through `rotateBounds`, and `moveBounds` serves turned frames whose size, scale and angle
    // are unchanged.
    if (globalAngle == 0 && (hasMoved || hasResized)) {
        calcBounds();
    } else if (hasResized || hasTurned) {
        rotateBounds();
    } else if (hasMoved) {
        moveBounds();
    }
}

void ZelEntity::placeCorners() {
    const ZelPoint offset = frameOffset();
    // Only the offset and the size are scaled, not the position. `calcBounds` and `rotateBounds`
    // rely on corners 0 and 2 being opposite.
    const ZelRect frame(globalX + offset.x * scaleX, globalY + offset.y * scaleY, width * scaleX,
                        height * scaleY);
    vertices = {{{frame.left(), frame.top()},
                 {frame.right(), frame.top()},
                 {frame.right(), frame.bottom()},
                 {frame.left(), frame.bottom()}}};
}

void ZelEntity::calcBounds() {
    placeCorners();
    bounds.set(vertices[0].x, vertices[0].y, vertices[2].x - vertices[0].x, vertices[2].y - vertices[0].y);
    saveOldPosition();
}

void ZelEntity::moveBounds() {
    // Must be read before `saveOldPosition` overwrites the old position.
    const ZelPoint way(globalX - _oldPosition.x, globalY - _oldPosition.y);
    bounds.x += way.x;
    bounds.y += way.y;
    for (ZelPoint& corner : vertices) corner.incrementPoint(way);
    saveOldPosition();
}

void ZelEntity::rotateBounds() {
    placeCorners();
    // Starting from the unturned corners makes the box loose when the position lies outside the frame.
    ZelPoint max = vertices[0];
    // For instance, with the position at (0, 0), a 10 by 10 frame starting at (10, 0) and a turn
    // of 90 degrees, the corners span x from -10 to 0, but `max` started at 10, so the box reaches
    // x = 10.
    ZelPoint min = vertices[2];
    for (ZelPoint& corner : vertices) {
        corner = ZelMath::rotatePointDeg(corner, {globalX, globalY}, globalAngle);
        max.set(std::max(max.x, corner.x), std::max(max.y, corner.y));
        min.set(std::min(min.x, corner.x), std::min(min.y, corner.y));
    }
    bounds.set(min.x, min.y, max.x - min.x, max.y - min.y);
    saveOldPosition();
}

void ZelEntity::saveOldPosition() {
    _oldPosition.set(globalX, globalY);
    _oldSize.set(width, height);
    _oldScale.set(scaleX, scaleY);
    _oldAngle = globalAngle;
}

}  // namespace zelkova
