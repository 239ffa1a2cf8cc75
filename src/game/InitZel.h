#pragma once

#include "platform/gpu/Sprite.h"

namespace game {

/// The root of the GPU display. It starts the physics and the framework, and then lifts the loading cover.
class InitZel final : public platform::gpu::Sprite {
public:
    void start();

private:
    void startEngine();
};

}  // namespace game
