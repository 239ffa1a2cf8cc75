#pragma once

#include "game/objects/InteractiveObject.h"

namespace game {

/// A hidden bonus that a tap collects, once for good.
class Beetle final : public InteractiveObject {
public:
    explicit Beetle(Point position);

    void mouseDown() override;
};

}  // namespace game
