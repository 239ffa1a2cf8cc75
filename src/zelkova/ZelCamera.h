#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/gpu/Sprite.h"
#include "zelkova/ZelBasic.h"
#include "zelkova/ZelRect.h"
#include "zelkova/utils/ZelColor.h"

namespace zelkova {

class ZelEntity;
class ZelMask;

/// A view onto the world, which can follow an entity and keep its scroll within limits.
class ZelCamera : public ZelBasic {
public:
    static constexpr unsigned STYLE_FREELY = 0;
    static constexpr unsigned STYLE_HORIZONTAL = 1;
    static constexpr unsigned STYLE_VERTICAL = 2;

    ZelCamera(double x, double y, int width, int height, int zoom = 1);

    /// Also empties its slot in `ZelG::cameras`.
    void destroy() override;
    void update() override;

    void follow(const std::shared_ptr<ZelEntity>& entity, unsigned style = STYLE_FREELY);
    /// Scrolls the point to the centre. The point itself is pushed a hair away from zero.
    void focusOn(ZelPoint& point);
    void setBounds(double left, double top, double boundsWidth, double boundsHeight);

    virtual void beginDraw();
    virtual void endDraw() {}
    virtual void beginDrawMask(ZelMask& /*mask*/) {}
    virtual void endDrawMask(ZelMask& /*mask*/) {}

    /// The view on the screen.
    double x;
    double y;
    int width;
    int height;
    int zoom;
    /// Settings only: nothing is filled.
    bool fillBackground = false;
    std::uint32_t backgroundColor = ZelColor::kOpaqueBlack;
    /// Added to a world position to give the screen position.
    ZelPoint scroll;
    /// Emptied before each draw; null once the camera is destroyed.
    std::shared_ptr<platform::gpu::Sprite> buffer = std::make_shared<platform::gpu::Sprite>();
    std::optional<ZelRect> bounds;

    std::weak_ptr<ZelEntity> target;
    unsigned followStyle = STYLE_FREELY;
    /// How many frames of the target's motion the view leads by.
    double leadingFactor = 8;
    /// The share of the remaining way that the scroll covers in a frame.
    double smoothFactor = 0.25;
    /// The names of the target's properties that are followed.
    std::string positionPropertyX = "globalX";
    std::string positionPropertyY = "globalY";
    bool roundToIntPosition = false;
    ZelPoint screenCenter;

    /// While it is set, entities are drawn less the offset.
    bool _isMasked = false;
    ZelPoint _maskOffset;

protected:
    double limitByX(double value) const;
    double limitByY(double value) const;

private:
    double scrolledTowards(double current, double position, double velocity, double center) const;
    void applyLimits();
};

}  // namespace zelkova
