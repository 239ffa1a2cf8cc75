/*
 * Passes each link on to the URL handler found in the startup's context at the time of the call.
 */
#include "qvgamewrapper/startup/CurrentURLHandler.h"

#include <memory>

#include "qvgamewrapper/context/AppContext.h"
#include "qvgamewrapper/startup/Startup.h"

namespace qvgamewrapper {

void CurrentURLHandler::handleURL(const SimpleURL& url) {
    // This shared pointer keeps the handler alive until the call returns, even if the context is
    // replaced meanwhile.
    const std::shared_ptr<IURLHandler> handler = _startup.context->urlHandler;
    handler->handleURL(url);
}

}  // namespace qvgamewrapper
