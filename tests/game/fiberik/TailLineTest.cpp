/*
 * Drives a chain of linked segments, IKline, with nextFrame alone and checks its numbers, then
 * moves a TailLine from step to step and judges it by its bounds and drawn pixels. The TailLine
 * tests keep a TestRun alive around the tail, and its position has to be set before each Update
 * that is to follow it.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "game/fiberik/TailLine.h"
#include "platform/classic/Pixels.h"
#include "support/Folders.h"
#include "support/TestRun.h"
#include "zelkova/ZelMath.h"

namespace game {
namespace {

TEST(IKline, KeepsItsHeadOnTheTargetAndItsLinksAtTheirLengths) {
    IKline line;
    line.gravity = 1.2;
    line.friction = 0.6;
    for (int step = 0; step < 20; ++step) {
        line.nextFrame(10.9 * step, -30.9);
        // The head takes the target cut towards zero, so -30.9 gives -30. Behind it each link is
        // half a unit shorter than the last: 19.5, 19, 18.5.
        EXPECT_EQ(line.segments[0].x, std::trunc(10.9 * step));
        EXPECT_EQ(line.segments[0].y, -30);
        for (int index = 1; index < IKline::segmentNum; ++index) {
            const Segment& link = line.segments[index];
            const Segment& before = line.segments[index - 1];
            EXPECT_NEAR(zelkova::ZelMath::distance(link.x, link.y, before.x, before.y), 20 - 0.5 * index,
                        1e-9);
        }
    }
}

TEST(IKline, FeelsAForceForOneStepAndTakesZeroForNoLastPosition) {
    IKline line;
    line.friction = 0.5;
    line.forc.set(8, 8);
    line.nextFrame(0, 10);
    line.nextFrame(30, 16);
    // On y the head goes from 10 to 16, and 6 * 0.5 gives 3 with no force left in it. On x the
    // last position is 0, which counts as none, so the move of 30 adds nothing and 4 is 8 * 0.5.
    EXPECT_EQ(line.segments[0].vx, 4);
    EXPECT_EQ(line.segments[0].vy, 3);
}

TEST(TailLine, TrailsBehindItsPointAndComesToHangBelowIt) {
    support::TestRun run;
    const auto tail = std::make_shared<TailLine>();
    platform::classic::Pixels sheet(900, 200, 0xFF7FB8E0);
    const auto stepTo = [&](double x, int steps) {
        const double stride = (x - tail->position.x) / steps;
        for (int step = 0; step < steps; ++step) {
            tail->position.set(tail->position.x + stride, 60);
            tail->Update();
        }
        sheet.draw(*tail, tail->matrix());
        return tail->bounds();
    };

    stepTo(100, 100);
    EXPECT_LT(stepTo(300, 10).x, 300 - 55);
    stepTo(450, 30);
    // 150 units in 2000 steps make a stride of 0.075, slow enough for the tail to hang almost
    // straight down.
    const platform::Rect hanging = stepTo(600, 2000);
    EXPECT_LT(hanging.width, 35);
    EXPECT_NEAR(hanging.bottom(), 60 + 69, 5);

    tail->setX(150);
    tail->applyForce({}, {1000, 0}, 30);
    tail->Update();
    EXPECT_GT(stepTo(600, 1).right(), 600 + 30);
    EXPECT_EQ(sheet.pixel(600, 60), 0xFFFCADAD);
    sheet.save(support::testFolder() + "/tail.png");
}

TEST(TailLine, TakesNoForceFromATargetThatLiesOnItsAnchor) {
    support::TestRun run;
    const auto tail = std::make_shared<TailLine>(1, 0);
    // Equal points give a direction of length zero, and dividing by it would put NaN into the
    // positions.
    tail->applyForce({5, 5}, {5, 5}, 10);
    for (int step = 0; step < 3; ++step) tail->Update();
    EXPECT_GT(tail->bounds().width, 40);
}

}  // namespace
}  // namespace game
