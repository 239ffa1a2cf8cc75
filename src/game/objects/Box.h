#pragma once

#include "game/objects/BasicObject.h"

namespace game {

/// A wooden balk: loose unless pins hold it. Its actor gets its picture from the level builder.
class Box final : public BasicObject {
public:
    Box(Point position, Point size, double radians);
};

}  // namespace game
