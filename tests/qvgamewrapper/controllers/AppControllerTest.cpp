#include "ContainerRun.h"
#include "Recorders.h"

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

// The more-games page and the placeholder are up before the switch, and open their links after it.
TEST(AppController, AfterAContextSwitchEveryLinkGoesThroughTheNewContextsHandler) {
    ContainerRun run(Settings{{"lnk", "nookdetails://advert"}});
    installRecordingVendors();
    run.writeFile("directLinks.xml",
                  "<directLinks><nook><link name='a.game' uri='nookdetails://a.game'/></nook></directLinks>");
    run.server.answer("/v/2/desktop/test.game/",
                      {"<body style='margin:0'><a href='nookdetails://page' "
                       "style='display:block;height:600px;background:#0ff'>Go</a></body>"});
    run.start();
    run.callHost("showAdvertisement");
    run.send("qvRequestShowMoreGames");
    run.await([&] { return run.colorAt(500, 500) == 0x00FFFF; });  // the page's link

    run.controller().setNookContext();
    run.runFor(1ms);
    run.send("openAppPurchasePage", {"a.game"});
    run.tap(500, 500);
    run.input().back();
    run.tap(512, 300);
    EXPECT_THAT(run.takeCalls(), ElementsAre("nookShop.details(a.game)", "nookShop.details(page)",
                                             "nookShop.details(advert)"));
    EXPECT_THAT(run.takeLinks(), IsEmpty());
}

}  // namespace qvgamewrapper
