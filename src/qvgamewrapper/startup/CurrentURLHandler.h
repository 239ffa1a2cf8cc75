#pragma once

#include "qvgamewrapper/context/IURLHandler.h"

namespace qvgamewrapper {

struct Startup;

/// Opens each link through the handler of the context that is current at that moment, for what lives on
/// across a context switch and only opens links: the news view, the adverts of a box.
class CurrentURLHandler final : public IURLHandler {
public:
    explicit CurrentURLHandler(const Startup& startup) : _startup(startup) {}

    void handleURL(const SimpleURL& url) override;

private:
    const Startup& _startup;
};

}  // namespace qvgamewrapper
