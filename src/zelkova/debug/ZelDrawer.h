#pragma once

#include <cstdint>
#include <memory>

#include "platform/gpu/Sprite.h"
#include "zelkova/ZelPoint.h"

namespace zelkova {

/// What the entities outline themselves with while `ZelG::debugDrawer` holds one. It keeps a pen, in whole
/// pixels, but puts nothing on the buffer: a subclass can, by overriding the three primitives.
class ZelDrawer {
public:
    virtual ~ZelDrawer() = default;

    void destroy() { buffer.reset(); }

    void moveTo(double x, double y);
    void lineTo(double x, double y, std::uint32_t color = 0);
    void drawRect(double x, double y, double width, double height, std::uint32_t color = 0);
    /// A small cross; the pen stays where it is.
    void drawAxis(double x, double y, std::uint32_t color = 0);

    virtual void drawPoint(int /*x*/, int /*y*/, std::uint32_t /*color*/ = 0) {}
    virtual void drawLine(int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/, std::uint32_t /*color*/ = 0) {}
    virtual void drawCircle(int /*x*/, int /*y*/, int /*radius*/, std::uint32_t /*color*/ = 0) {}

    bool showAxis = true;
    bool showBorders = true;
    bool showBounds = true;
    bool showGrid = true;
    /// The camera's, during its debug pass.
    std::shared_ptr<platform::gpu::Sprite> buffer;

private:
    void strokeBetween(const ZelPoint& from, const ZelPoint& to, std::uint32_t color);

    ZelPoint _lineFrom;
};

}  // namespace zelkova
