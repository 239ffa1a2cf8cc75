#include "platform/gpu/Fit.h"

#include <algorithm>
#include <cmath>

namespace platform::gpu {

Rect fitShowAll(const Rect& shape, const Rect& area, bool isPixelPerfect) {
    // The side that limits the fit is taken as it is: scaling it could leave it a hair short, and callers
    // truncate.
    double width = std::min(area.width, shape.width * area.height / shape.height);
    double height = std::min(area.height, shape.height * area.width / shape.width);
    if (isPixelPerfect) {
        const double scale = width / shape.width;
        const double wholeScale = scale >= 1 ? std::floor(scale) : 1 / std::ceil(1 / scale);
        width = shape.width * wholeScale;
        height = shape.height * wholeScale;
    }
    return {area.x + (area.width - width) / 2, area.y + (area.height - height) / 2, width, height};
}

}  // namespace platform::gpu
