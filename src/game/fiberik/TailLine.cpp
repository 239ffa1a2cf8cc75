/*
 * Simulates a few `IKline` strands and redraws them as tapering curves. The constructor scatters
 * their anchors on a circle; each `Update` turns the anchors by `angle`, steps the strands from
 * there and draws the result. A force given through `applyForce` waits in each strand until that
 * step uses it up.
 */
#include "game/fiberik/TailLine.h"

#include <cstdint>

#include "platform/runtime/Runtime.h"
#include "zelkova/ZelMath.h"

namespace game {
namespace {

using zelkova::ZelMath;
using zelkova::ZelPoint;

constexpr double kGravity = 1.2;  // pixels a step, each step
constexpr double kMinFriction = 0.5;
constexpr double kFrictionSpread = 0.2;
constexpr std::uint32_t kColor = 0xFCADAD;
constexpr double kRootThickness = 25;  // pixels
// Four curves, which run from the head to the middle between the links 3 and 4.
constexpr int kDrawnLinks = IKline::segmentNum - 2;
constexpr platform::classic::GlowFilter kOutline{
    .color = 0, .alpha = 1, .blurX = 4, .blurY = 4, .strength = 5};

}  // namespace

TailLine::TailLine(int count, double radius) {
    for (int index = 0; index < count; ++index) {
        const ZelPoint anchor = ZelMath::rotateDeg(radius, 0, 0, 0, platform::random() * 360);
        IKline& line = _lines.emplace_back();
        line.x = anchor.x;
        line.y = anchor.y;
        line.gravity = kGravity;
        // Between 0.5 and 0.7, so the strands lag by different amounts and do not move as one.
        line.friction = kMinFriction + platform::random() * kFrictionSpread;
        line.color = kColor;
    }
    setGlow(kOutline);
}

void TailLine::Update() {
    // The strands are drawn into the same graphics, so this belongs before the loop and not inside
    // `drawStrand`.
    graphics().clear();
    for (IKline& line : _lines) {
        // Turns a copy. The stored anchor keeps its original place, so the turns do not add up
        // from step to step.
        const ZelPoint anchor = ZelMath::rotateDeg(line.x, line.y, 0, 0, ZelMath::toDegrees(angle));
        line.nextFrame(position.x + anchor.x, position.y + anchor.y);
        drawStrand(line);
    }
}

void TailLine::applyForce(const ZelPoint& origin, const ZelPoint& target, double strength) {
    for (IKline& line : _lines) {
        ZelPoint way(target.x - (origin.x + line.x), target.y - (origin.y + line.y));
        // Scales the way to the length `strength`, however far the target is. A strand already at
        // the target has no direction and gets no force, which also avoids a division by zero.
        line.forc = way.length() > 0 ? way.multiply(strength / way.length()) : ZelPoint();
    }
}

// Curving from one link's middle to the next, around the joint between them, leaves no corners.
void TailLine::drawStrand(const IKline& line) {
    graphics().moveTo(line.segments.front().x, line.segments.front().y);
    for (int index = 0; index < kDrawnLinks; ++index) {
        const Segment& joint = line.segments[index];
        const Segment& next = line.segments[index + 1];
        // The widths are 25, 18.75, 12.5 and 6.25 pixels.
        graphics().lineStyle(kRootThickness * (kDrawnLinks - index) / kDrawnLinks, line.color);
        graphics().curveTo(joint.x, joint.y, (joint.x + next.x) / 2, (joint.y + next.y) / 2);
    }
}

}  // namespace game
