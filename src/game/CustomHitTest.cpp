#include "game/CustomHitTest.h"

#include <cmath>

#include "game/Units.h"

namespace game {
namespace {

/// Design units; keeps a point on the edge inside through the rounding of the turn.
constexpr double kEdgeTolerance = 1e-9;

}  // namespace

platform::Point CustomHitTest::unrotatedSize(const platform::classic::DisplayObject& clip) {
    const platform::Rect bounds = clip.bounds(platform::Matrix::scaling(clip.scaleX(), clip.scaleY()));
    return {bounds.width, bounds.height};
}

bool CustomHitTest::Check(const platform::classic::DisplayObject& clip, platform::Point point) {
    const platform::Point size = unrotatedSize(clip);
    const platform::Point local = platform::Matrix::rotation(-toRadians(clip.rotation()))
                                      .apply(platform::Point{point.x - clip.x(), point.y - clip.y()});
    return std::abs(local.x) <= size.x / 2 + kEdgeTolerance &&
           std::abs(local.y) <= size.y / 2 + kEdgeTolerance;
}

}  // namespace game
