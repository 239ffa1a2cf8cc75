/*
 * Gives pages the context's vertical offset in "gpu" render mode and 0 in any other.
 */
#include "qvgamewrapper/startup/Startup.h"

#include "qvgamewrapper/context/AppContext.h"

namespace qvgamewrapper {

int Startup::pageOffset() const {
    // The context must be set before a call in "gpu" mode, which dereferences it.
    return renderMode == "gpu" ? context->yOffset : 0;
}

}  // namespace qvgamewrapper
