/*
 * Plays small levels written as layout text and checks how the objects in them answer to taps,
 * presses, swipes and the passing of frames. A GameRun enters a layout, feeds it pointer events
 * and steps its frames, while the tests read the objects through G::first and all, the display
 * list through ZelG::defGang, and sounds and stored values through the run. Entering another
 * layout replaces the objects, so a reference to one holds only until then.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "GameRun.h"
#include "game/achievements/AchManager.h"
#include "game/objects/Beetle.h"
#include "game/objects/Box.h"
#include "game/objects/Cogwheel.h"
#include "game/objects/EyeHero.h"
#include "game/objects/Magnet.h"
#include "game/objects/RopeCatcher.h"
#include "game/objects/ZBox.h"

namespace game {
namespace {

using State = RopeCatcher::State;

// The position is the centre, so the top edge lies at 325 and a hero placed at y=300 starts 25
// above it.
const std::string kFloor = "place platform x=320 y=335 size=2000x20\n";
const std::string kHanging = "place spider x=320 y=100\nplace hero x=320 y=190\n";

Point eye() {
    return G::first<EyeHero>()->position();
}

// Children can be null, hence the check before the tag. Segments that were cut or have faded are
// not counted, so the result falls from 5 to 4 and to 0.
int ropeSegments() {
    return static_cast<int>(std::ranges::count_if(ZelG::defGang->children(), [](const auto& child) {
        return child && child->tag == tag::kRope && child->Visible();
    }));
}

TEST(LevelObjectsTest, ATapGoesToTheNearestObjectWithinReach) {
    struct Case {
        const char* name;
        std::string layout;
        Point tap;
        std::vector<bool> cloudsLeft;
    };
    const std::string pair = "place cloud x=200 y=200\nplace cloud x=300 y=200\n";
    GameRun run;
    // The first tap is 60 from one cloud and 40 from the other. The second is 60 from both, and
    // the one placed first goes. The next two, 99 and 101 from the nearer cloud, enclose the limit
    // of the reach. In the last the magnet is 40 away and the cloud 60, so the cloud stays.
    for (const Case& row : {
             Case{"the nearer", pair, {260, 200}, {true, false}},
             Case{"the earlier of equals",
                  "place cloud x=240 y=120\nplace cloud x=240 y=240",
                  {240, 180},
                  {false, true}},
             Case{"just in reach", pair, {200, 101}, {false, true}},
             Case{"just out of reach", pair, {200, 99}, {true, true}},
             Case{"a magnet takes it", pair + "place magnet x=200 y=100", {200, 140}, {true, true}},
         }) {
        run.play(row.layout);
        run.tap(row.tap);
        std::vector<bool> left;
        // A dispelled cloud stays among the objects and only loses its body, so the body tells
        // which are left.
        for (const ZBox* cloud : all<ZBox>()) left.push_back(cloud->physicsBody != nullptr);
        EXPECT_EQ(left, row.cloudsLeft) << row.name;
    }
}

TEST(LevelObjectsTest, AHeldPointerDispelsACloudEverySeventhFrame) {
    GameRun run;
    // Pressed before the level is entered, so the level never sees a fresh press, only a held one,
    // and G::isBeginingLevel stays set.
    run.press({250, 200});
    run.enter("place cloud x=240 y=200\nplace cloud x=300 y=200");
    std::vector<int> dispelledOn;
    for (int frame = 1; frame <= 30; ++frame) {
        run.frames(1);
        // Growing the list to the counter's value adds the present frame once for each new
        // dispelling and changes nothing in other frames.
        dispelledOn.resize(AchManager::cloudsDispeled, frame);
    }
    EXPECT_THAT(dispelledOn, testing::ElementsAre(7, 14));
    EXPECT_TRUE(G::isBeginingLevel);
}

TEST(LevelObjectsTest, EveryFreshTapIsPickedOnItsFrameHoweverSoonItFollowsAnother) {
    GameRun run;
    run.play(kFloor +
             "place cogwheel_left x=200 y=300\nplace cogwheel_right x=440 y=300\nplace cloud x=320 y=150");
    const Cogwheel& left = *all<Cogwheel>()[0];
    const Cogwheel& right = *all<Cogwheel>()[1];

    run.tap({200, 300});
    run.frames(1);
    // This press comes sooner than the seven frames between two picks of a held pointer, so a
    // fresh press must not wait for that interval.
    run.press({440, 300});
    run.frames(1);
    EXPECT_EQ(right.state(), Cogwheel::State::on) << "three frames after the first";
    run.release();
    run.frames(1);
    run.tap({320, 150});
    EXPECT_EQ(G::first<ZBox>()->physicsBody, nullptr);
    run.tap({200, 300});
    EXPECT_EQ(left.state(), Cogwheel::State::off);
}

TEST(LevelObjectsTest, APressSwitchesACogwheelEvenInTheFrameOfTheReleaseBeforeIt) {
    // "v" is a press on the wheel, "^" a release, "." a frame, after which the wheel is on "1" or off "0".
    const std::pair<std::string, std::string> cases[] = {
        {"v.^v.^.", "100"}, {"v.^v^..", "100"}, {"v^v..^.", "100"}};
    GameRun run;
    // In the first two cases the second press shares a frame with the release before it and still
    // turns the wheel off, even if let go again at once. In the third, both presses come before
    // the first frame: that frame takes one and turns the wheel on, and the next takes the other
    // and turns it off.
    for (const auto& [events, expected] : cases) {
        run.play(kFloor + "place cogwheel_left x=200 y=300");
        const Cogwheel& wheel = *G::first<Cogwheel>();
        std::string states;
        for (const char event : events) {
            if (event == 'v') run.press(wheel.position());
            if (event == '^') run.release();
            if (event != '.') continue;
            run.frames(1);
            states += wheel.state() == Cogwheel::State::on ? '1' : '0';
        }
        EXPECT_EQ(states, expected) << events;
    }
}

TEST(LevelObjectsTest, AMagnetPushesTheEyeWhileItIsHeldAndInReach) {
    GameRun run;
    const auto speed = [] { return G::first<EyeHero>()->physicsBody->GetLinearVelocity().x; };

    run.play(kFloor + "place magnet x=100 y=300\nplace hero x=160 y=300");
    // The pointer is 51 from the magnet here and 49 after the move, so the limit for holding it
    // lies between. The eye has a longer reach, between 149 and 151, as the two layouts below
    // show.
    run.press({151, 300});
    run.frames(5);
    EXPECT_EQ(speed(), 0) << "beside it";
    run.move({149, 300});
    run.frames(8);
    EXPECT_GT(speed(), 3);
    EXPECT_EQ(G::first<Magnet>()->graphicsBody->currentAnimation(), "On");
    run.release();
    // The magnet gets a few frames to let go before the speed is taken, so that what follows is
    // slowing down alone.
    run.frames(3);
    const float coasting = speed();
    run.frames(8);
    EXPECT_LT(speed(), coasting);
    EXPECT_EQ(G::first<Magnet>()->graphicsBody->currentAnimation(), "Off");

    run.play(kFloor + "place magnet_on x=100 y=300\nplace hero x=251 y=300");
    EXPECT_EQ(speed(), 0) << "out of reach";
    run.play(kFloor + "place magnet_on x=100 y=300\nplace hero x=249 y=300");
    EXPECT_THAT(speed(), testing::AllOf(testing::Gt(0.3), testing::Lt(1))) << "a single frame's push";
    EXPECT_FALSE(G::isBeginingLevel);
}

TEST(LevelObjectsTest, EachPressSwitchesACogwheelOnceAndItsSoundWithIt) {
    GameRun run;
    run.play(kFloor + "place cogwheel_left x=200 y=300\nplace cogwheel_right x=440 y=300");
    const Cogwheel& left = *all<Cogwheel>()[0];
    const Cogwheel& right = *all<Cogwheel>()[1];

    run.press({200, 300});
    // Held for longer than two intervals of seven frames. A wheel that answered to the held
    // pointer again would have stopped and not come past 120.
    run.frames(16);
    run.release();
    run.frames(7);
    run.tap({440, 300});
    run.frames(15);
    EXPECT_LT(left.position().x, 120);
    EXPECT_GT(right.position().x, 460);

    run.tap(left.position());
    EXPECT_EQ(left.state(), Cogwheel::State::off);
    EXPECT_TRUE(run.hears("CogwheelActiveLoop")) << "the other wheel runs on";
    run.enter(kFloor);
    EXPECT_FALSE(run.hears("CogwheelActiveLoop"));
}

TEST(LevelObjectsTest, ABeetleIsFoundOnceInItsOwnLevel) {
    GameRun run;
    run.play("place beetle x=300 y=200", 7);
    run.tap({300, 200});
    EXPECT_THAT(run.shown("mc_Bug"), testing::IsEmpty());
    EXPECT_EQ(run.stored("ach6", "beetlesFound_0"), "7");
    EXPECT_EQ(run.stored("ach6", "mc_TrophiesAch0_active"), "true");

    // The find is stored with its level number, so level 7 comes up without its beetle while level
    // 8 still has one.
    run.enter("place beetle x=300 y=200", 7);
    EXPECT_EQ(G::first<Beetle>(), nullptr);
    run.enter("place beetle x=300 y=200", 8);
    EXPECT_NE(G::first<Beetle>(), nullptr);
}

TEST(LevelObjectsTest, ASpiderShowsNoRopeUntilTheEyeComesWithinReach) {
    GameRun run;
    // The eye starts about 215 from the spider, sqrt(80 * 80 + 200 * 200), and falls past it at a
    // distance of 80, where it is caught.
    run.enter("place spider x=320 y=200\nplace hero x=400 y=0");
    run.frames(5);
    run.tap({320, 200});
    EXPECT_EQ(G::first<RopeCatcher>()->state(), State::waiting);
    EXPECT_EQ(ropeSegments(), 0);

    run.frames(300);
    EXPECT_EQ(ropeSegments(), 5);
    EXPECT_NEAR(std::hypot(eye().x - 320, eye().y - 200), 93, 4);
}

TEST(LevelObjectsTest, ASwipeAcrossTheRopeOrATapOnTheSpiderFreesTheEyeForGood) {
    GameRun run;
    run.play(kHanging);
    // The rope hangs at x=320 from y=100 to 190. This swipe ends 10 short of it, the next passes
    // 60 below the eye's start, and the tap lands 26 from the spider, just too far; 24 is near
    // enough further down.
    run.swipe({200, 150}, {310, 150});
    run.frames(3);
    run.swipe({280, 250}, {360, 250});
    run.frames(3);
    run.tap({320, 74});
    EXPECT_EQ(G::first<RopeCatcher>()->state(), State::holding) << "short, below, and beside";

    run.frames(3);
    run.swipe({280, 150}, {360, 150});
    EXPECT_TRUE(run.hears("RopeBreak1"));
    EXPECT_EQ(ropeSegments(), 4);
    run.frames(10);
    EXPECT_GT(eye().y, 240);

    // The platform stops the freed eye close below the spider, so it stays within reach and could
    // be caught again if the spider allowed it.
    run.play(kHanging + "place platform x=320 y=230 size=200x20");
    run.tap({320, 76});
    EXPECT_EQ(ropeSegments(), 5);
    run.frames(22);
    // The tap itself takes two of the 24 frames. One frame later the rope's segments are gone, and
    // their bodies too: three remain for the three objects placed.
    EXPECT_EQ(ropeSegments(), 5) << "24 frames into its fading";
    run.frames(1);
    EXPECT_EQ(ropeSegments(), 0);
    EXPECT_EQ(PhysicsSystem::world->GetBodyCount(), 3);

    run.tap({320, 100});
    run.swipe({280, 150}, {360, 150});
    EXPECT_EQ(PhysicsSystem::world->GetJointCount(), 0) << "the eye is within reach, but is not caught again";
}

TEST(LevelObjectsTest, TheEyeAndBalksFloatAndOnlyAFastFallSplashes) {
    const std::string water = "place water x=320 y=400 size=640x200\n";
    GameRun run({.screen = {1120, 480}});
    const auto splashes = [&] {
        return run.hears("EyeWaterHit1") || run.hears("EyeWaterHit2") || run.hears("EyeWaterHit3");
    };

    // The water's surface is at 400 - 200 / 2 = 300. The eye starts just above it and enters too
    // slowly to splash, and the cogwheel sinks. Of the spiders at 310 and 290 only the one below
    // the surface has the water look.
    run.enter(water + "place hero x=100 y=265\nplace balk2 x=300 y=280\nplace cogwheel_left x=500 y=280\n" +
              "place spider x=800 y=310\nplace spider x=900 y=290");
    EXPECT_FALSE(run.until(splashes));
    EXPECT_NEAR(eye().y, 300, 2);
    EXPECT_NEAR(G::first<Box>()->position().y, 303, 2);
    EXPECT_GT(G::first<Cogwheel>()->position().y, 1000);
    EXPECT_EQ(run.shown("mc_RopeCatcherAqua").size(), 1U);

    double reach = 0;
    for (const auto& child : ZelG::defGang->children()) {
        if (child && child->tag == tag::kWaterBack) reach = std::max(reach, child->x());
    }
    EXPECT_GT(reach, 1120) << "the waves span the display";

    // Far outside the 640 units given to the water, which must still catch the eye there. The drop
    // is now 100 and not 35, enough for a splash.
    run.enter(water + "place hero x=1000 y=200");
    EXPECT_TRUE(run.until(splashes));
}

TEST(LevelObjectsTest, ThePupilLooksTowardsThePointer) {
    GameRun run;
    run.play(kFloor + "place hero x=320 y=300");
    run.frames(60);
    const auto glanceAt = [&](Point pointer) {
        run.tap(pointer);
        return scene::positionOf(*run.shown("mc_Pupil").at(0)).x - eye().x;
    };
    // The pupil moves a tenth of the pointer's distance, 50 giving 5, but at most 10, so 300 to
    // the left gives -10 and not -30.
    EXPECT_NEAR(glanceAt({370, 300}), 5, 0.1);
    EXPECT_NEAR(glanceAt({20, 300}), -10, 0.1);
}

}  // namespace
}  // namespace game
