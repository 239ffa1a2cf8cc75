/*
 * Restarts the frame rate governor whenever a lid style is built.
 */
#include "game/screens/BasicStyle.h"

#include "game/FrameRateGovernor.h"

namespace game {

BasicStyle::BasicStyle() {
    FrameRateGovernor::restart();
}

}  // namespace game
