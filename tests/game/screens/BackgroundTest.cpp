/*
 * Checks the drifting clouds of a Background built directly, then the picture that each range of
 * levels shows when entered through a GameRun. Cloud positions are compared in display units, by
 * adding ZelG::shiftX.
 */
#include <utility>

#include "GameRun.h"
#include "game/screens/Background.h"

namespace game {
namespace {

TEST(BackgroundTest, ACloudLeavesAndComesBackAtTheTrueEdgesOfAWideDisplay) {
    GameRun run({.screen = {640, 360}});
    Background background(Background::kSky);
    const ZelActor& cloud = *background.clouds.at(1);
    const double halfWidth = scene::shownPixelSize(cloud).x / 2;

    double lastX = cloud.x();
    background.Update();
    EXPECT_NEAR(lastX - cloud.x(), 0.25 * ZelG::scale, 1e-9);
    // Runs until x grows, which is the jump back to the right, and leaves in lastX the place just
    // before it. The limit ends the loop if no jump comes.
    for (int update = 0; update < 2000 && cloud.x() < lastX; ++update) {
        lastX = cloud.x();
        background.Update();
    }
    // The right edge may be up to one step short of the display's left edge, hence the wide
    // tolerance; the return is exact.
    EXPECT_NEAR(ZelG::shiftX + lastX + halfWidth, 0, 0.25);
    EXPECT_NEAR(ZelG::shiftX + cloud.x() - halfWidth, 640, 1e-6);
}

TEST(BackgroundTest, EachWorldHasItsPictureAndTheCaveNoClouds) {
    GameRun run;
    // Levels 10 and 11, and 20 and 21, lie on either side of a change of world.
    for (const auto& [level, picture] : {std::pair{10, Background::kMeadow},
                                         {11, Background::kCave},
                                         {20, Background::kCave},
                                         {21, Background::kSky}}) {
        run.enter(GameRun::kEasyWin, level);
        EXPECT_EQ(run.shown(picture).size(), 1U) << level;
        EXPECT_EQ(run.shown("mc_Cloud").empty(), level == 11 || level == 20) << level;
    }
}

}  // namespace
}  // namespace game
