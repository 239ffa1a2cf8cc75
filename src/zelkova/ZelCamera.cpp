/*
 * Moves a view by its scroll, the amount added to world positions, so the scroll falls as the view
 * goes right or down. In update the scroll takes a smoothed step towards the followed entity and
 * is then kept within the bounds. focusOn jumps straight to a point but ends in the same limits.
 */
#include "zelkova/ZelCamera.h"

#include <memory>

#include "zelkova/ZelEntity.h"
#include "zelkova/ZelG.h"

namespace zelkova {
namespace {

// Zero itself becomes -1e-7, as it counts with the negative values.
double pushedFromZero(double value) {
    constexpr double kHair = 1e-7;
    return value > 0 ? value + kHair : value - kHair;
}

// For bounds from 0 to 1000 and a view 400 wide, nearEdge is 0 and farthest 600: a scroll of 20
// becomes 0, -700 becomes -600, and -300 stays.
double limited(double value, double nearEdge, double farthest) {
    if (value > nearEdge) return nearEdge;
    return ZelMath::abs(value) > farthest ? -farthest : value;
}

}  // namespace

ZelCamera::ZelCamera(double x, double y, int width, int height, int zoom)
    : x(x),
      y(y),
      width(width),
      height(height),
      zoom(zoom),
      screenCenter(width * 0.5 * zoom, height * 0.5 * zoom) {}

void ZelCamera::destroy() {
    // The slot emptied below may be the last owner.
    const auto held = hold();
    target.reset();
    if (buffer) {
        buffer->removeChildren();
        buffer->removeFromParent();
        buffer.reset();
    }
    takeFromSlot(ZelG::cameras, this, false);
}

void ZelCamera::update() {
    // The camera does not own its target. Once the entity is gone, the scroll rests where it is,
    // though limits still apply.
    if (const auto entity = target.lock()) {
        if (followStyle != STYLE_VERTICAL) {
            scroll.x = scrolledTowards(scroll.x, entity->property(positionPropertyX), entity->velocity.x,
                                       screenCenter.x);
        }
        if (followStyle != STYLE_HORIZONTAL) {
            scroll.y = scrolledTowards(scroll.y, entity->property(positionPropertyY), entity->velocity.y,
                                       screenCenter.y);
        }
    }
    applyLimits();
}

void ZelCamera::follow(const std::shared_ptr<ZelEntity>& entity, unsigned style) {
    target = entity;
    followStyle = style;
}

void ZelCamera::focusOn(ZelPoint& point) {
    point.set(pushedFromZero(point.x), pushedFromZero(point.y));
    scroll.set(width - point.x - screenCenter.x, height - point.y - screenCenter.y);
    applyLimits();
}

void ZelCamera::setBounds(double left, double top, double boundsWidth, double boundsHeight) {
    bounds.emplace(left, top, boundsWidth, boundsHeight);
    // Besides applying the limits at once, this takes a following step if there is a target.
    update();
}

void ZelCamera::beginDraw() {
    if (buffer) buffer->removeChildren();
}

double ZelCamera::limitByX(double value) const {
    return bounds ? limited(value, bounds->left(), bounds->right() - width) : value;
}

double ZelCamera::limitByY(double value) const {
    return bounds ? limited(value, bounds->top(), bounds->bottom() - height) : value;
}

double ZelCamera::scrolledTowards(double current, double position, double velocity, double center) const {
    // With center 200, an entity at rest at 500 and a current scroll of 0, wanted is -300, the
    // step is 300 * 0.25 = 75, and the scroll becomes -75. The velocity term moves the goal ahead
    // of a moving entity.
    const double wanted = center - position - velocity * ZelG::elapsed * leadingFactor;
    const double step = (current - wanted) * smoothFactor;
    return current - (roundToIntPosition ? ZelMath::ceil(pushedFromZero(step)) : step);
}

void ZelCamera::applyLimits() {
    scroll.set(limitByX(scroll.x), limitByY(scroll.y));
}

}  // namespace zelkova
