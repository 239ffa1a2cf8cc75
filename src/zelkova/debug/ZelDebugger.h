#pragma once

#include "platform/gpu/Sprite.h"

namespace zelkova {

/// The debug overlay. It is visible while it is shown.
class ZelDebugger : public platform::gpu::Sprite {
public:
    ZelDebugger() { setVisible(false); }
};

}  // namespace zelkova
