/*
 * Builds levels from short text layouts, or from the course's own, and inspects the bodies, joints
 * and pictures that result. `GameRun::enter` builds a level without running a frame, so a test can
 * look at it untouched or let it play out first. The helpers read the shared world in
 * `PhysicsSystem::world` and the balks in `G::woodBalks`, and convert between its metres and
 * design units. Indexes of balks follow the order of their lines in the layout.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "GameRun.h"
#include "game/LevelManager.h"
#include "game/Units.h"
#include "game/objects/Box.h"
#include "game/objects/JoiningPin.h"
#include "game/objects/Pivot.h"
#include "game/objects/Pivot2.h"
#include "game/objects/PivotFree.h"
#include "game/objects/PivotMotor.h"
#include "game/objects/Platform.h"
#include "game/objects/PlatformsSkin.h"
#include "game/objects/Water.h"
#include "game/screens/GameScreen.h"
#include "platform/classic/MovieClip.h"
#include "platform/gpu/Texture.h"

namespace game {
namespace {

/// Nearly every piece, heaped so that many bodies touch at once and the order of solving matters.
const std::string kBusyLayout = R"(
    place water x=320 y=420 size=640x120
    place platform x=150 y=300 size=300x20 rotation=8
    place platform x=420 y=350 size=200x20 rotation=-12
    place platform x=600 y=250 size=20x400
    place balk2 x=100 y=240 rotation=10
    place balk3 x=140 y=200 rotation=-20
    place balk2 x=200 y=150 rotation=70
    place balk4 x=400 y=260
    place balk2 x=480 y=230 rotation=90
    place hinge x=480 y=260
    place balk3 x=420 y=120
    place balk2 x=420 y=120 rotation=90
    place weld x=420 y=120
    place balk2 x=300 y=80
    place pin x=260 y=80
    place cogwheel_right x=60 y=120
    place cogwheel_left x=330 y=180
    place magnet_on x=130 y=20
    place spider x=200 y=30
    place star x=250 y=120
    place cloud x=520 y=60
    place hero x=230 y=70)";

/// Balks that land on several platforms at once. The order in which the engine finds those touches would
/// change with the width of the water.
const std::string kWaterSensitiveLayout = R"(
    place platform x=140 y=340 size=200x20
    place platform x=160 y=300 size=200x20
    place platform x=240 y=340 size=200x20
    place platform x=300 y=300 size=200x20
    place platform x=520 y=300 size=200x20
    place water x=320 y=420 size=640x120
    place balk5 x=440 y=100
    place balk5 x=380 y=160)";

/// Where every moving body ends up, in both layouts.
std::vector<float> playOut(GameRun& run) {
    // Holds three numbers for each moving body: x, y and angle. They follow the order of the
    // world's body list, so a change in the order of building shows up as a difference as well.
    std::vector<float> state;
    for (const std::string& layout : {kWaterSensitiveLayout, kBusyLayout}) {
        // Entering replaces the level before it, so the second layout also starts where another
        // one has just been torn down.
        run.enter(layout);
        run.frames(150);
        for (b2Body* body = PhysicsSystem::world->GetBodyList(); body != nullptr; body = body->GetNext()) {
            if (body->GetType() != b2_dynamicBody) continue;
            state.insert(state.end(), {body->GetPosition().x, body->GetPosition().y, body->GetAngle()});
        }
    }
    return state;
}

TEST(LevelBuilderTest, ALevelPlaysOutAlikeAfterAnyOtherAndOnAnyScreen) {
    std::vector<float> expected;
    {
        // The game's state is static, so this run has to end before the loop below starts others;
        // the block sees to that.
        GameRun run;
        expected = playOut(run);
        // The floats are compared exactly. The smallest rounding difference, or two contacts
        // solved in another order, is enough to fail.
        EXPECT_EQ(playOut(run), expected) << "after itself";
        run.play(GameRun::kEasyWin);
        run.tap(GameRun::kCloud);
        // Stops soon after the winning tap, so that the next level is entered while this one is
        // still in motion.
        run.frames(17);
        EXPECT_EQ(playOut(run), expected) << "after another level";
    }
    // One screen is nearly of the design's shape and one very wide: at 1120 by 360 the scale is
    // 0.75 and (1120 - 480) / 2 = 320 is left on either side. What is drawn there must not touch
    // the physics.
    for (const platform::Size screen : {platform::Size{500, 400}, platform::Size{1120, 360}}) {
        GameRun run({.screen = screen});
        EXPECT_EQ(playOut(run), expected) << screen.width << " by " << screen.height;
    }
}

TEST(LevelBuilderTest, PinsHoldTheBalksUnderTheirPoints) {
    struct Case {
        const char* name;
        std::string layout;
        int joints;
    };
    // This balk is 100 by 20 about its centre, so it covers x from 150 to 250 and y from 90 to
    // 110. Turned upright it covers x from 190 to 210 and y from 50 to 150.
    const std::string level = "place balk2 x=200 y=100\n";
    const std::string upright = "place balk2 x=200 y=100 rotation=90\n";
    GameRun run;
    for (const Case& row : {
             // A pin makes one joint for each balk under it, even for balks that come later in the
             // layout. A hinge or a weld joins two balks with a single joint: x=240 lies in the
             // level balk but not in the upright one, so that hinge makes none, and a third balk
             // under a weld adds none.
             Case{"along a balk", level + "place pin x=245 y=100", 1},
             Case{"on its very corner", level + "place pin x=250 y=110", 1},
             Case{"beside it", level + "place pin x=200 y=145", 0},
             Case{"along a turned balk", upright + "place pin x=200 y=145", 1},
             Case{"beside a turned balk", upright + "place pin x=245 y=100", 0},
             Case{"a pin before two balks", "place pin x=200 y=100\n" + level + upright, 2},
             Case{"a hinge in one balk", level + upright + "place hinge x=240 y=100", 0},
             Case{"a weld in three", level + upright + level + "place weld x=200 y=100", 1},
         }) {
        run.enter(row.layout);
        EXPECT_EQ(PhysicsSystem::world->GetJointCount(), row.joints) << row.name;
    }
}

/// The balks that hold the point, by their place in `G::woodBalks`.
std::set<std::size_t> balksUnder(Point point) {
    std::set<std::size_t> found;
    for (std::size_t balk = 0; balk < G::woodBalks.size(); ++balk) {
        // `TestPoint` takes a point of the world and applies the body's own position and angle, so
        // turned balks need no extra care.
        if (G::woodBalks[balk]->physicsBody->GetFixtureList()->TestPoint(PhysicsSystem::toMetres(point))) {
            found.insert(balk);
        }
    }
    return found;
}

/// The balks that the world's joints at the point join, whichever pins made them.
std::set<std::size_t> balksJoinedAt(Point point) {
    // Design units: a joint's anchor and its pin's picture are placed from the same numbers.
    constexpr double kSamePlace = 0.5;
    const auto isAt = [&](const b2Vec2& anchor) {
        const Point at = PhysicsSystem::toDesign(anchor);
        return std::hypot(at.x - point.x, at.y - point.y) <= kSamePlace;
    };
    std::set<std::size_t> found;
    for (b2Joint* joint = PhysicsSystem::world->GetJointList(); joint != nullptr; joint = joint->GetNext()) {
        // One matching end is enough, because the two anchors of a joint can drift apart once the
        // world has run.
        if (!isAt(joint->GetAnchorA()) && !isAt(joint->GetAnchorB())) continue;
        for (std::size_t balk = 0; balk < G::woodBalks.size(); ++balk) {
            const b2Body* body = G::woodBalks[balk]->physicsBody.get();
            // A joint may have a balk at one end and something else at the other; then it adds one
            // balk, not two.
            if (body == joint->GetBodyA() || body == joint->GetBodyB()) found.insert(balk);
        }
    }
    return found;
}

/// How far apart, in design units, the two ends of the loosest joint of the level have been pulled.
double loosestJoint() {
    double loosest = 0;
    for (b2Joint* joint = PhysicsSystem::world->GetJointList(); joint != nullptr; joint = joint->GetNext()) {
        // Both anchors are the same point of the joint, as seen from either body. They coincide
        // while it holds, and their distance tells how far the solver has let it be pulled apart.
        const Point a = PhysicsSystem::toDesign(joint->GetAnchorA());
        const Point b = PhysicsSystem::toDesign(joint->GetAnchorB());
        loosest = std::max(loosest, std::hypot(a.x - b.x, a.y - b.y));
    }
    return loosest;
}

TEST(LevelBuilderTest, EveryPinOfTheCourseJoinsTheBalksThatItIsDrawnOn) {
    GameRun run;
    for (int level = 1; level <= LevelManager::totalLevels; ++level) {
        run.enter(level);
        // No frame has run since the level was entered, so pins, balks and joints are still where
        // the layout put them.
        std::vector<const BasicObject*> pins;
        G::forEach<Pivot>([&](const Pivot& pin) { pins.push_back(&pin); });
        G::forEach<JoiningPin>([&](const JoiningPin& pin) { pins.push_back(&pin); });
        for (const BasicObject* pin : pins) {
            const Point drawn = scene::positionOf(*pin->graphicsBody);
            const std::set<std::size_t> joined = balksJoinedAt(drawn);
            const std::set<std::size_t> under = balksUnder(drawn);
            // Needed beside the next check: a pin that lies on no balk and joins none would pass
            // that one, as the empty set is part of any other.
            EXPECT_FALSE(joined.empty())
                << "level " << level << ": the pin at " << drawn.x << ", " << drawn.y << " holds nothing";
            // `includes` needs sorted ranges, which sets are. It lets a pin hold more balks than
            // the point test finds, but not fewer.
            EXPECT_TRUE(std::ranges::includes(joined, under))
                << "level " << level << ": the pin at " << drawn.x << ", " << drawn.y
                << " lies on a balk that it does not hold";
        }
    }
}

TEST(LevelBuilderTest, TheLadleOfLevel14StaysOnItsPinWhenLetDownCloudByCloud) {
    // Design units: well within the half thickness of a balk, so that no pin is seen beside its balk.
    constexpr double kHeld = 4;
    GameRun run;
    run.enter(14);
    int frame = 0;
    double loosest = 0;
    const auto runTo = [&](int until) {
        for (; frame < until; ++frame) {
            run.frames(1);
            // Measured after each frame, because a joint that is pulled apart by a jolt may have
            // closed again by the end.
            loosest = std::max(loosest, loosestJoint());
        }
    };
    // Each entry is the frame of a press and the cloud it hits. The frames count from the start of
    // the level, so the first press lasts through frames 30 and 31, and the next waits until frame
    // 180.
    for (const auto& [at, cloud] : {std::pair{30, Point{595, 327}}, {180, {403, 197}}, {330, {461, 230}}}) {
        runTo(at);
        run.press(cloud);
        runTo(at + 2);
        run.release();
    }
    runTo(450);
    EXPECT_LT(loosest, kHeld);
}

TEST(LevelBuilderTest, EachKindOfPinLetsItsBalksMoveInItsOwnWay) {
    GameRun run;
    run.enter(R"(place balk2 x=100 y=100
                 place pin x=60 y=100
                 place balk2 x=300 y=100
                 place pin x=260 y=100
                 place pin x=280 y=100
                 place balk2 x=390 y=100
                 place weld x=345 y=100
                 place balk2 x=300 y=300
                 place pin x=260 y=300
                 place pin x=280 y=300
                 place balk2 x=390 y=300
                 place hinge x=345 y=300 rotation=30
                 place balk2 x=550 y=100
                 place mc_Pivot name=PivotMotor_-15 x=550 y=100)");
    // Fifteen frames make one second of the world's time. The motor takes its speed from its name,
    // in degrees a second, so -15 turns its balk to -15 degrees by then.
    run.frames(15);

    const auto angleOf = [](int balk) { return toDegrees(G::woodBalks.at(balk)->physicsBody->GetAngle()); };
    EXPECT_GT(angleOf(0), 45) << "swings about its pin";
    // The picture of a plain pin stays upright while the balk swings about it.
    EXPECT_EQ(G::first<Pivot>()->graphicsBody->angle, 0);
    // Balk 1 hangs on two pins and cannot turn. Balk 2 is fixed to it at x=345, where the two
    // overlap from 340 to 350, so it must keep its angle although nothing else holds it.
    EXPECT_NEAR(angleOf(2), 0, 1) << "welded";
    // The weld was placed at 345, yet its picture goes to 390, the centre of the balk it holds.
    // The hinge's picture below stays at the joint.
    EXPECT_NEAR(scene::positionOf(*G::first<Pivot2>()->graphicsBody).x, 390, 1);
    EXPECT_GT(angleOf(4), 45) << "hinged";
    EXPECT_NEAR(scene::positionOf(*G::first<PivotFree>()->graphicsBody).x, 345, 1);
    // The hinge turns with its balk and keeps the 30 degrees that the layout gave it.
    EXPECT_NEAR(G::first<PivotFree>()->graphicsBody->angle, angleOf(4) + 30, 1e-3);
    EXPECT_NEAR(angleOf(5), -15, 0.1) << "driven for a second of the world's time";
}

TEST(LevelBuilderTest, ReadsSizesUnturnedAndPassesOverWhatItDoesNotKnow) {
    GameRun run;
    run.enter(R"(place platform x=100 y=200 size=300x20 rotation=90
                 place water x=0 y=400.5 size=50x150
                 place mc_Star name=Sun
                 text "Hello" name=Hero)");

    // The platform and the water. The star is passed over since its name is `Sun`, which shows
    // that names count and not symbols; the text is passed over although `Hero` is a known name,
    // since it is no clip.
    ASSERT_EQ(G::objects.size(), 2U);
    const b2Fixture& wall = *G::first<Platform>()->physicsBody->GetFixtureList();
    // Turned by 90 degrees, the 300 by 20 platform covers x from 90 to 110 and y from 50 to 350.
    // The first point is just inside its corner. The second would be inside if the turn were lost.
    EXPECT_TRUE(wall.TestPoint(PhysicsSystem::toMetres({109, 349})));
    EXPECT_FALSE(wall.TestPoint(PhysicsSystem::toMetres({111, 200})));
    // The water's top is 400.5 - 150 / 2 = 325.5, and the fraction is dropped. The factor 30 is
    // the number of design units in a metre.
    EXPECT_FLOAT_EQ(G::first<Water>()->offset * 30, 325);

    LevelManager::Content_mc.reset();
    // Without the course there is nothing to build from, and that has to be reported as an
    // exception.
    EXPECT_THROW(LevelManager::LoadLevel(1), std::invalid_argument);
}

TEST(LevelBuilderTest, ARebuildBakesOnlyThePicturesOfClipsThatChangedAndLetsTheOldOnesGo) {
    GameRun run;
    run.enter(R"(place meadow_ground x=320 y=440 size=600x80
                 place meadow_bush x=100 y=400
                 place balk2 x=300 y=200
                 place balk2 x=300 y=200 rotation=90
                 place pin x=300 y=200)");
    using Textures = std::vector<std::shared_ptr<platform::gpu::Texture>>;
    const auto pictures = [] {
        Textures textures;
        G::forEach<PlatformsSkin>([&](const PlatformsSkin& skin) {
            textures.push_back(skin.graphicsBody->_curAnim->frames().at(0));
        });
        G::forEach<Pivot>(
            [&](const Pivot& pin) { textures.push_back(pin.graphicsBody->_curAnim->frames().at(0)); });
        return textures;
    };
    // Held weakly, so that the test itself does not keep the picture alive. The strong pointers in
    // `first` and `second` end with the block.
    std::weak_ptr<platform::gpu::Texture> ground;
    {
        const Textures first = pictures();
        // Two skins come first, then two `Pivot` objects, because the one pin lies in two balks.
        // Both share one baked picture.
        ASSERT_EQ(first.size(), 4U);
        EXPECT_EQ(first[2], first[3]) << "a pin in two balks";

        run.screen<GameScreen>()->CreateLevel(1);
        // Compares the pointers, not the pixels: an unchanged clip must give the very same texture
        // again.
        EXPECT_EQ(pictures(), first);

        using platform::classic::Sprite;
        std::vector<Sprite*> skins;
        for (const auto& child :
             dynamic_cast<Sprite&>(*LevelManager::Content_mc->getChildByName("Level")).children()) {
            if (child->name() == "mc_PlatformSkin") skins.push_back(dynamic_cast<Sprite*>(child.get()));
        }
        ASSERT_EQ(skins.size(), 2U);
        // The change is made to a child, so the check for changes has to look below the skin
        // itself.
        skins[1]->children().at(0)->setAlpha(0.5);
        run.screen<GameScreen>()->CreateLevel(1);
        const Textures second = pictures();
        EXPECT_EQ(second[0], first[0]);
        EXPECT_NE(second[1], first[1]) << "the bush that changed";
        ground = first[0];
    }
    // The same ground, but read from a new layout and so a new clip. Its old picture must go even
    // though it would look alike.
    run.enter("place meadow_ground x=320 y=440 size=600x80");
    EXPECT_TRUE(ground.expired()) << "a clip of another layout";
}

TEST(LevelBuilderTest, TearingALevelDownLeavesNothingInTheWorldOrOnTheScreen) {
    GameRun run;
    playOut(run);
    run.screen<GameScreen>()->DestroyLevel();
    // The second call finds nothing left and must do no harm.
    run.screen<GameScreen>()->DestroyLevel();

    // Neither count can be negative, so a sum of zero means that both are zero.
    EXPECT_EQ(PhysicsSystem::world->GetBodyCount() + PhysicsSystem::world->GetJointCount(), 0);
    EXPECT_EQ(ZelG::defGang->numLiving(), 2) << "the lids";
}

}  // namespace
}  // namespace game
