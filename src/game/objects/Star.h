#pragma once

#include "game/objects/BasicObject.h"

namespace game {

/// A star for the eye to collect. It twinkles now and then.
class Star final : public BasicObject {
public:
    explicit Star(Point position);

    void Update() override;
    /// The body goes at once, and the picture when it has burst.
    void Collect();

private:
    void onAnimComplete(ZelActor& actor);
};

}  // namespace game
