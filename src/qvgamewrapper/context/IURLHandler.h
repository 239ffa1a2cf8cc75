#pragma once

#include "qvgamewrapper/context/SimpleURL.h"

namespace qvgamewrapper {

/// Opens links in one store's own way.
class IURLHandler {
public:
    virtual ~IURLHandler() = default;

    virtual void handleURL(const SimpleURL& url) = 0;
};

}  // namespace qvgamewrapper
