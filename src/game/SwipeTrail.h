#pragma once

#include <memory>

namespace platform::classic {
class Sprite;
}

namespace game {

/// The white stroke behind a moving pointer. It is only a picture: the spider tests the swipe itself.
class SwipeTrail {
public:
    /// On top of the stage.
    SwipeTrail();

    /// Once a running frame.
    void update();
    void clear();

private:
    std::shared_ptr<platform::classic::Sprite> _layerFor;
};

}  // namespace game
