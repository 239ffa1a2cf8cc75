/*
 * Gathers the tree's enter-frame listeners before telling any, so that handlers may change the
 * tree meanwhile.
 */
#include "platform/gpu/Stage.h"

namespace platform::gpu {

void Stage::broadcastEnterFrame(double passedTime) {
    collectListening(EnterFrameEvent::kEnterFrame, _listening);
    for (const auto& object : _listening) object->dispatchEvent(EnterFrameEvent(passedTime));
    _listening.clear();
}

}  // namespace platform::gpu
