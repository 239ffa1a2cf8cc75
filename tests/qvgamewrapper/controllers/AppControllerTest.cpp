#include "ContainerRun.h"

namespace qvgamewrapper {

TEST(AppController, PausesOnceAndResumesOnceInTheFirstOrientation) {
    ContainerRun run;
    run.start();
    for (const auto type :
         {classic::Stage::kActivate, classic::Stage::kDeactivate, classic::Stage::kDeactivate}) {
        run.stage().dispatchEvent(platform::Event(type));
    }
    run.stage().setOrientation(classic::StageOrientation::upsideDown);
    for (int i = 0; i < 2; ++i) run.stage().dispatchEvent(platform::Event(classic::Stage::kActivate));

    EXPECT_THAT(run.takeMessages(), ElementsAre("qvSetPlatform", "qvwGamePausing", "qvwGameResumed"));
    EXPECT_EQ(run.stage().orientation(), classic::StageOrientation::upright);
}

TEST(AppController, WithTapToResumeTheGameWaitsForOneTap) {
    ContainerRun run(Settings{{"tap", "true"}});
    run.start();
    for (const bool isActive : {false, true, false, true}) run.input().setActive(isActive);
    EXPECT_THAT(run.takeMessages(), ElementsAre("qvSetPlatform", "qvwGamePausing", "qvwGamePausing"));
    EXPECT_NE(run.colorAt(5, 5), 0);

    run.tap(512, 300);
    run.tap(512, 300);
    EXPECT_THAT(run.takeMessages(), ElementsAre("qvwGameResumed"));
    EXPECT_EQ(run.colorAt(5, 5), 0);
}

TEST(AppController, DuringTheSplashTheBackKeyOrADeactivationEndsTheApp) {
    for (const bool isBackKey : {true, false}) {
        ContainerRun run(Settings{{"spl", "true"}});
        run.start();
        isBackKey ? run.input().back() : run.input().setActive(false);
        EXPECT_TRUE(run.hasExited());
        EXPECT_EQ(run.traced("Load game..."), 0);
    }
}

TEST(AppController, TheBackKeyClosesThePageElseGoesToAGameThatTakesItElseLeaves) {
    ContainerRun run(Settings{{"loc", "true"}});
    run.start();
    run.takeMessages();
    run.game().set("gameHandlesBackButton", true);

    run.send("qvRequestShowMoreGames");
    run.input().back();
    run.controller().simulateBackButton();
    EXPECT_THAT(run.takeMessages(),
                ElementsAre("qvwMoreGamesShowing", "qvwMoreGamesDismissed", "qvUserPressedBackButton"));
    EXPECT_FALSE(run.hasExited());

    run.game().set("gameHandlesBackButton", false);
    run.input().back();
    EXPECT_FALSE(platform::Application::current().keepsAwake());
    EXPECT_TRUE(run.hasExited());
}

TEST(AppController, AskingTwiceForMoreGamesLeavesOnePage) {
    ContainerRun run({{"loc", "true"}, {"stg", "noScaleForced"}}, {.screenSize = {1200, 2048}});
    run.start();
    run.send("qvRequestShowMoreGames");
    run.send("qvRequestShowMoreGames");
    run.runFor(1ms);
    run.tap(1190, 2040);
    EXPECT_THAT(run.takeMessages(),
                ElementsAre("qvSetPlatform", "qvwMoreGamesShowing", "qvwMoreGamesDismissed"));
    EXPECT_EQ(run.colorAt(5, 5), 0);
}

}  // namespace qvgamewrapper
