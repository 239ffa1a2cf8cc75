/*
 * Checks the numeric helpers at their limits: random draws, segment crossings, angles, velocity
 * steps, rectangle edges and running averages. The tests need no game fixture and build their own
 * inputs, but the velocity test also sets the global ZelG::elapsed as its step length. The
 * expected results are small enough to work out by hand.
 */
#include <cstdint>
#include <set>

#include "Framework.h"
#include "zelkova/utils/ZelRandom.h"
#include "zelkova/utils/ZelRating.h"

namespace zelkova {
namespace {

TEST(Random, NeverPassesTheMaximumNorSticksAtZero) {
    constexpr std::uint32_t kSeedBeforeHighestState = 0x0F15B80E;
    EXPECT_EQ(ZelRandom(kSeedBeforeHighestState).next(), 1);
    // With next() at 1, scaling onto six values would give 1 + 6 = 7, so the result has to be held
    // to 6. Each check takes a new generator because a draw moves the state on.
    EXPECT_EQ(ZelRandom(kSeedBeforeHighestState).nextInt(1, 6), 6);

    ZelRandom fromZero(0);
    std::set<int> drawn;
    for (int count = 0; count < 200; ++count) drawn.insert(fromZero.nextInt(-1, 2));
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1, 2));
}

TEST(Math, FindsWhereSegmentsMeet) {
    ZelPoint point(-1, -1);
    // The full lines would meet at (5, 5), past the end (4, 4), so the point must keep its old -1,
    // -1.
    EXPECT_FALSE(ZelMath::linesCrossPoint({0, 0}, {4, 4}, {0, 10}, {10, 0}, &point));
    EXPECT_EQ(point.toString(), "[ZelPoint x:-1 y:-1]");
    EXPECT_TRUE(ZelMath::linesCrossPoint({0, 0}, {10, 10}, {0, 5}, {5, 0}, &point));
    EXPECT_EQ(point.toString(), "[ZelPoint x:2.5 y:2.5]");
    EXPECT_TRUE(ZelMath::linesCross(0, 0, 5, 5, 5, 5, 9, 0)) << "shared end";
    EXPECT_FALSE(ZelMath::linesCross(0, 0, 5, 0, 2, 0, 9, 0)) << "collinear";
}

TEST(Math, TurnsClockwiseAndCorrectsOneTurnOnly) {
    EXPECT_TRUE(ZelMath::rotateDeg(3, 2, 2, 2, 90).equal(2, 3));
    // With y growing downwards, (0, -1) is straight up, three quarters of a clockwise turn from
    // the x axis.
    EXPECT_DOUBLE_EQ(ZelMath::angleDeg(0, 0, 0, -1), 270);
    EXPECT_EQ(ZelMath::normAngleDeg(360), 0);
    EXPECT_EQ(ZelMath::normAngleDeg(-400), -40);
}

TEST(Math, AppliesAccelerationOrElseDragAndThenTheLimit) {
    struct Case {
        double velocity, acceleration, drag, max, expected;
    };
    ZelG::elapsed = 0.1;
    // Drag takes off 100 * 0.1 = 10 and stops at 0 instead of changing the sign. With
    // acceleration, 5 + 10 * 0.1 = 6 and drag is ignored. A maximum of 3 cuts -5 to -3, but one of
    // 10000 lets 20000 pass.
    for (const Case& c : {Case{5, 0, 100, 10000, 0},
                          {-5, 0, 100, 10000, 0},
                          {-50, 0, 100, 10000, -40},
                          {5, 10, 100, 10000, 6},
                          {-5, 0, 0, 3, -3},
                          {20000, 0, 0, 10000, 20000}}) {
        EXPECT_DOUBLE_EQ(ZelMath::calcVelocity(c.velocity, c.acceleration, c.drag, c.max), c.expected)
            << c.velocity;
    }
}

TEST(Rect, DoesNotIntersectWhatOnlyTouchesIt) {
    const ZelRect rect(0, 0, 10, 10);
    EXPECT_TRUE(rect.intersects(5, 5));
    EXPECT_FALSE(rect.intersects(0, 5));
    EXPECT_TRUE(rect.intersectsRect({9, 9, 5, 5}));
    EXPECT_FALSE(rect.intersectsRect({10, 0, 5, 5}));
}

TEST(Rating, AveragesItsLatestValues) {
    ZelRating rating(3);
    rating.add(3);
    EXPECT_EQ(rating.average(), 1);
    // The first average was (3 + 0 + 0) / 3 = 1; three sixes now push the 3 out.
    for (int count = 0; count < 3; ++count) rating.add(6);
    EXPECT_EQ(rating.average(), 6);
    EXPECT_EQ(ZelRating(0, 4).average(), 4);
}

}  // namespace
}  // namespace zelkova
