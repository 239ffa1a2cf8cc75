/*
 * Follows a hosted game through its life: idle, an optional splash, the load, the bound client and
 * the shutdown back to idle. The tests steer the wrapper's controller and the simulated clock,
 * then read its state, the trace and the messages that the client received. Without a splash the
 * game is bound by the time run.start returns; with one, the test has to let time pass. Failures
 * are provoked by changing the module or the client before the start.
 */
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "ContainerRun.h"
#include "platform/storage/Files.h"
#include "qvgamewrapper/QVGameWrapper.h"
#include "qvgamewrapper/Start.h"
#include "qvgamewrapper/context/AppContext.h"

namespace qvgamewrapper {

TEST(GameWrapper, BindsTheClientAndTakesItsFrameRate) {
    ContainerRun run(Settings{{"ctx", "amazon"}});
    run.start();
    EXPECT_EQ(run.game().get("platform"), "amazon");
    EXPECT_EQ(run.game().get("playerName"), "Guest");
    EXPECT_EQ(run.stage().frameRate(), 24);
    EXPECT_THAT(run.takeMessages(), ElementsAre("qvSetPlatform"));
    EXPECT_EQ(run.traced("Game API Ready:test.game"), 1);

    // A change of context reaches the bound client at once. After quitting there is no client to
    // tell, so the change throws, yet the context then reads desktop.
    run.controller().setNookContext();
    EXPECT_EQ(run.game().get("platform"), "nook");
    run.controller().quitGame();
    EXPECT_THROW(run.controller().setDesktopContext(), std::logic_error);
    EXPECT_EQ(QVGameWrapper::ctx().getPlatformName(), "desktop");
}

TEST(GameWrapper, TheSplashStaysThreeSecondsOnItsColourBeforeTheLoad) {
    // Hexadecimal with 0x and plain decimal give the same blue. The form with a hash sign is not
    // understood and falls back to 0, which is black.
    const std::pair<const char*, std::uint32_t> colors[]{
        {"0xFF", 0x0000FF}, {"255", 0x0000FF}, {"#FF0000", 0}};
    for (const auto& [text, color] : colors) {
        ContainerRun run({{"spl", "true"}, {"bgc", text}});
        run.start();
        // The two waits add up to 3010 ms, which puts the three-second limit between the checks.
        // The corner shows the background and the centre shows the picture, so the two colours
        // must differ.
        run.runFor(2990ms);
        EXPECT_EQ(run.colorAt(5, 5), color) << text;
        EXPECT_NE(run.colorAt(512, 300), color);
        EXPECT_EQ(run.traced("Load game..."), 0);

        run.runFor(20ms);
        EXPECT_EQ(run.traced("Game API Ready:"), 1);
        EXPECT_EQ(run.colorAt(512, 300), 0);
    }
}

TEST(GameWrapper, ASplashThatIsNoPictureIsSkippedAndNeverRun) {
    ContainerRun run(Settings{{"spl", "true"}});
    // The bytes are those of a module that loads properly, so treating the splash as code would
    // work and go unnoticed without this test. The wrapper must drop it and go straight on to the
    // game.
    run.writeFile("qvSplashAnim.dat", platform::readFile(run.pathOf("game.module")));
    run.start();
    EXPECT_EQ(run.traced("Game API Ready:"), 1);
    EXPECT_FALSE(run.controller().gameWrapper.showingSplash());
}

TEST(GameWrapper, CentresTheModuleOnTheTabletsStageAndStretchesAnyOther) {
    struct Case {
        Settings settings;
        platform::Size atStart;
        platform::Size atLoad;
        double y;
        int yOffset;
        bool isStretched;
    };
    // The offset is half the height lost: (580 - 600) / 2 is -10, and alignment to the top takes
    // the whole -20. For 1023 the half is -0.5, which the integer yOffset cuts to 0. A height of
    // 601 exceeds the tablet's and is stretched instead, while noScaleForced neither moves nor
    // stretches.
    const Case cases[]{
        {{{"stg", "noScale"}}, {1024, 600}, {1024, 580}, -10, -10, false},
        {{{"stg", "noScale"}, {"aln", "top"}}, {1024, 600}, {1024, 580}, -20, -20, false},
        {{{"stg", "noScale"}}, {600, 1024}, {600, 1023}, -0.5, 0, false},
        {{{"stg", "noScale"}}, {1024, 600}, {1024, 601}, 0, 0, true},
        {{{"stg", "noScaleForced"}}, {1024, 600}, {1024, 580}, 0, 0, false},
    };
    // The row is copied because the splash setting is added to it. The splash delays the load,
    // which leaves time to change the screen size in between.
    for (Case row : cases) {
        SCOPED_TRACE(testing::PrintToString(row.settings) + std::to_string(row.atLoad.height));
        row.settings["spl"] = "true";
        ContainerRun run(row.settings, {.screenSize = row.atStart});
        run.start();
        run.stage().setScreenSize(row.atLoad);
        run.awaitTrace("Game API Ready:");
        EXPECT_EQ(run.controller().gameWrapper.gameOffset(), (platform::Point{0, row.y}));
        EXPECT_EQ(QVGameWrapper::ctx().yOffset, row.yOffset);
        EXPECT_EQ(run.stage().scaleMode() == classic::StageScaleMode::exactFit, row.isStretched);
    }
}

TEST(GameWrapper, AModuleThatCannotBeHostedIsOneErrorLineOnStandardErrorToo) {
    const std::function<void(ContainerRun&)> faults[]{
        [](ContainerRun& run) { std::filesystem::remove(run.pathOf("game.module")); },
        [](ContainerRun& run) { run.writeFile("game.module", "not a module"); },
        [](ContainerRun& run) { run.useGame("missing_client"); },
    };
    for (const auto& fault : faults) {
        ContainerRun run;
        fault(run);
        // The capture has to begin before start, since the load fails during it.
        testing::internal::CaptureStderr();
        run.start();
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::StartsWith("[ERROR] could not load game:"));
        EXPECT_EQ(run.traced("[ERROR]"), 1);
        EXPECT_EQ(run.controller().gameWrapper.apiProxy(), nullptr);

        // With no game bound, the back key has nobody to ask and ends the application.
        run.input().back();
        EXPECT_TRUE(run.hasExited());
    }
}

TEST(GameWrapper, AnOutdatedClientIsHostedAllTheSame) {
    ContainerRun run;
    run.useGame("outdated_client");
    run.start();
    EXPECT_EQ(run.traced("Outdated Client API used"), 1);
    run.send("qvRequestQuitGame");
    EXPECT_THAT(run.takeMessages(), ElementsAre("qvSetPlatform", "qvwGameQuitting"));
}

TEST(GameWrapper, LogsAModulesUncaughtErrorAndKeepsItRunning) {
    int uncaught = 0;
    ContainerRun run({}, {.onUncaughtError = [&](const std::exception&) { ++uncaught; }});
    run.start();
    // The error is raised after this call has returned, so it cannot be caught here and must be
    // awaited in the trace. The host call at the end shows that the game is still being served.
    run.game().call("throwLater");
    run.awaitTrace("error=oops");
    EXPECT_EQ(uncaught, 1);
    EXPECT_EQ(run.callHost("usingGameServices"), true);
}

TEST(GameWrapper, AShutdownBeforeTheBindingLoadsNothing) {
    for (const char* splash : {"true", "false"}) {
        ContainerRun run(Settings{{"spl", splash}});
        // Called directly, so that the quit can come before the client is bound. The four seconds
        // then outlast the three-second splash, and a timer left running would load the game
        // within them.
        qvgamewrapper::start();
        run.controller().quitGame();
        run.runFor(4s);
        EXPECT_THAT(run.takeMessages(), IsEmpty());
        EXPECT_EQ(run.stage().numChildren(), 1);
    }
}

TEST(GameWrapper, RefusesASecondLoadUntilTheFirstGameIsUnloaded) {
    using State = GameWrapper::State;
    ContainerRun run(Settings{{"spl", "true"}});
    run.start();
    GameWrapper& host = run.controller().gameWrapper;
    EXPECT_EQ(host.state(), State::splash);
    // Tried once during the splash and once when bound. Both attempts are refused with an error
    // line and leave the state as it was. After the shutdown a load is accepted and passes through
    // the splash again.
    host.loadGame("other.module");
    run.awaitTrace("Game API Ready:");
    EXPECT_EQ(host.state(), State::bound);
    host.loadGame("other.module");

    EXPECT_EQ(run.traced("[ERROR] Load of 'other.module' refused: a game is hosted already."), 2);
    EXPECT_EQ(run.traced("Load game..."), 1);
    EXPECT_THAT(run.takeMessages(), ElementsAre("qvSetPlatform"));
    host.shutdownGame();
    EXPECT_EQ(host.state(), State::idle);
    host.loadGame(std::string(GameWrapper::GAME_URL));
    EXPECT_EQ(host.state(), State::splash);
}

TEST(GameWrapper, AGameMayQuitFromInsideAMessageAndEvenFromInsideItsQuitting) {
    ContainerRun run;
    run.start();
    // This name makes the test client quit from inside the messages it receives. The second quit
    // comes while the first is still in progress, and the list shows that quitting and disposal
    // are nevertheless sent once each.
    run.game().set("playerName", "quitter");
    run.game().set("gameHandlesBackButton", true);
    run.input().back();
    EXPECT_THAT(run.takeMessages(),
                ElementsAre("qvSetPlatform", "qvUserPressedBackButton", "qvwGameQuitting", "__dispose"));
    EXPECT_TRUE(run.hasExited());
}

}  // namespace qvgamewrapper
