/*
 * Plays the game from outside, through the taps, keys and host messages of a `GameRun`, and checks
 * how it reacts. Each test builds its own run, which starts the game to its main menu, and then
 * steps it frame by frame. Results are read from the game's static state (`G`, `ZelG`, `Main`,
 * `LevelManager`), from screenshot pixels or from the stores on disk. Nothing moves between calls,
 * so an input has to be followed by enough frames before its effect is checked.
 */
#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "GameRun.h"
#include "game/FrameRateGovernor.h"
#include "game/LevelManager.h"
#include "game/objects/EyeHero.h"
#include "game/screens/CreditsMenuScreen.h"
#include "game/screens/LevelSelectMenuScreen.h"
#include "platform/classic/Pixels.h"
#include "platform/classic/Stage.h"
#include "platform/runtime/Application.h"
#include "platform/storage/Files.h"
#include "zelkova/ZelSoundManager.h"
#include "zelkova/Zelkova.h"

namespace game {
namespace {

using qvgameapi::QVGameEvent;
using testing::ElementsAre;
using zelkova::ZelSoundManager;

/// From 0 to 255.
int greenAt(int x, int y) {
    // Takes the second lowest byte of the pixel; `>>` binds tighter than `&`, so 0x336699 gives
    // 0x66.
    return static_cast<int>(platform::Application::current().screenshot().pixel(x, y) >> 8U & 0xFFU);
}

TEST(GameTest, FitsTheDesignIntoTheScreenAndKeepsTheControlsAtItsEdges) {
    struct Case {
        platform::Size screen;
        int height;
        int shiftX;
    };
    // The smaller of the two ratios to the 640 by 480 design sets the scale. For 640 by 360 that
    // is 360 / 480 = 0.75, so the design is 480 wide and (640 - 480) / 2 = 80 is left on either
    // side. For 400 by 320 it is 400 / 640 = 0.625, which gives a height of 300 and no shift.
    for (const Case& row : {Case{{640, 360}, 360, 80}, Case{{400, 320}, 300, 0}}) {
        GameRun run({.screen = row.screen});
        EXPECT_EQ(ZelG::width, row.screen.width);
        EXPECT_EQ(ZelG::height, row.height);
        EXPECT_EQ(ZelG::shiftX, row.shiftX);
        // `x()` does not contain the shift, so it is added to get the distance from the screen's
        // left edge. In the first case the button must then lie 34 * 0.75 + 0.1 * 80 = 33.5 from
        // the right edge.
        const double toggleX = run.shown("mc_SoundOnButton").at(0)->x() + row.shiftX;
        EXPECT_NEAR(row.screen.width - toggleX, 34 * ZelG::scale + 0.1 * row.shiftX, 1e-6);
    }
}

TEST(GameTest, APauseStopsTheGameUnderAVeilUntilItIsResumed) {
    GameRun run;
    run.play(GameRun::kEasyLoss);
    run.tap(GameRun::kCloud);
    const int clear = greenAt(100, 20);
    const double time = G::time;
    const Point eye = G::first<EyeHero>()->position();

    run.send(QVGameEvent::GAME_PAUSING);
    // A second pause must change nothing: another veil on top would leave a quarter of the
    // brightness, not the half checked below.
    run.send(QVGameEvent::GAME_PAUSING);
    run.frames(20);
    EXPECT_NEAR(greenAt(100, 20), clear / 2.0, 3);
    // Compared exactly, since a paused game must not advance its clock by even one frame in the 20
    // that run.
    EXPECT_EQ(G::time, time);
    EXPECT_EQ(G::first<EyeHero>()->position(), eye);

    run.send(QVGameEvent::GAME_RESUMED);
    run.frames(1);
    EXPECT_NEAR(greenAt(100, 20), clear, 3);
    // `y` grows downwards, so one frame after the resume the eye is already falling again.
    EXPECT_GT(G::first<EyeHero>()->position().y, eye.y);
}

TEST(GameTest, ThePlayersSoundChoicesOutlastTheMutesInAnyOrder) {
    using Order = std::vector<QVGameEvent::Type>;
    constexpr auto kPause = QVGameEvent::GAME_PAUSING;
    constexpr auto kResume = QVGameEvent::GAME_RESUMED;
    constexpr auto kShow = QVGameEvent::MORE_GAMES_SHOWING;
    constexpr auto kDismiss = QVGameEvent::MORE_GAMES_DISMISSED;

    GameRun run;
    run.tap(run.faceOf("mc_MusicOnButton"));
    // All orders share one run, so each has to leave the sound as it found it. They cover mutes
    // that overlap or nest, a doubled show that one dismissal undoes, and a resume without a
    // pause.
    for (const Order& order :
         {Order{kShow, kPause, kResume, kDismiss}, Order{kShow, kPause, kDismiss, kResume},
          Order{kPause, kShow, kResume, kDismiss}, Order{kShow, kShow, kDismiss}, Order{kResume}}) {
        for (std::size_t step = 0; step < order.size(); ++step) {
            run.send(order[step]);
            // The sound may come back at the last step and no sooner: in the first order the
            // resume leaves it off, because the other games are still showing.
            EXPECT_EQ(ZelSoundManager::isSoundEnabled, step + 1 == order.size()) << order[step].name;
            EXPECT_FALSE(ZelSoundManager::isMusicEnabled) << order[step].name;
        }
    }
}

TEST(GameTest, AScreenBuiltDuringAPauseLiesUnderTheVeilAndShowsThePlayersChoices) {
    GameRun run;
    run.tap(run.faceOf("mc_MusicOnButton"));
    run.tap(run.faceOf("mc_CreditsButtonMenu"));
    run.send(QVGameEvent::GAME_PAUSING);
    // The tap has only started the change of screens, so the credits are built in these frames,
    // with the pause already in force.
    run.frames(30);

    ASSERT_NE(run.screen<CreditsMenuScreen>(), nullptr);
    // The last child is drawn on top, so the new screen must have been put in below the veil.
    EXPECT_EQ(ZelG::defGang->children().back()->tag, tag::kPauseOverlay);
    EXPECT_TRUE(dynamic_cast<ZelButton&>(*run.shown("mc_MusicOnButton").at(0)).selected());
    // The pause mutes the sound too, but the button has to show the player's choice, which is
    // still on.
    EXPECT_FALSE(dynamic_cast<ZelButton&>(*run.shown("mc_SoundOnButton").at(0)).selected());
}

TEST(GameTest, TheLidsAnswerLongIntoAPause) {
    GameRun run;
    run.play(GameRun::kEasyLoss);
    run.send(QVGameEvent::GAME_PAUSING);
    run.frames(30);
    run.send(QVGameEvent::USER_PRESSED_BACK_BUTTON);
    run.settle();
    EXPECT_NE(run.screen<LevelSelectMenuScreen>(), nullptr);
}

TEST(GameTest, PausingAndQuittingSaveWhatWasOnlyCounted) {
    GameRun run;
    run.play(GameRun::kEasyLoss);
    int deaths = 0;
    for (const auto message : {QVGameEvent::GAME_PAUSING, QVGameEvent::GAME_QUITTING}) {
        run.frames(10);
        run.tap(GameRun::kCloud);
        ++deaths;
        // The tap loses the level some frames later, so the message may go out only once the death
        // is counted.
        ASSERT_TRUE(run.until([&] { return G::totalDeaths == deaths; }));

        run.send(message);
        EXPECT_EQ(run.stored("ach6", "cloudsDispeled"), std::to_string(deaths));
        EXPECT_EQ(run.stored("levvv6", "totalDeaths"), std::to_string(deaths));
        EXPECT_EQ(run.stored("levvv6", "totalTime"), std::to_string(static_cast<int>(G::totalTime)));
        run.send(QVGameEvent::GAME_RESUMED);
    }
}

TEST(GameTest, PlaysOnWithoutAWritableStore) {
    const platform::TemporaryFolder folder;
    // A plain file stands where a folder is needed, so the storage folder below it cannot be
    // created, whatever rights the user has.
    platform::writeFile(folder.path() + "/file", "");
    GameRun run({.storage = folder.path() + "/file/storage"});
    run.play(GameRun::kEasyWin, 11);
    run.tap(GameRun::kCloud);
    // Level 12 lies just past the levels 1 to 11 that `unlockFirst10Levels` opens, so this
    // unlocking has to come from the win, and from memory.
    EXPECT_TRUE(run.until([] { return LevelManager::record(12).unlocked; }));
}

TEST(GameTest, OnlyPressesOnTheStageItselfReachTheGame) {
    GameRun run;
    run.play(GameRun::kEasyLoss);
    const auto sheet = std::make_shared<platform::classic::Sprite>();
    sheet->graphics().beginFill(kWhite);
    sheet->graphics().drawRect(0, 0, 640, 480);
    Main::_stage->addChild(sheet);
    run.tap(GameRun::kCloud);
    // The sheet covers the cloud and takes the press, so the level must not have begun.
    EXPECT_FALSE(G::isBeginingLevel);
    sheet->removeFromParent();

    // The swipe leaves its trail, and the debug picture its fill, under the press that follows.
    const int layers = Main::_stage->numChildren();
    run.key('D');
    run.swipe({60, 300}, {100, 300});
    // This point lies on the swipe's path from 60 to 100, so the trail is under the press and must
    // let it through.
    run.tap({95, 300});
    EXPECT_EQ(scene::pointer(), (Point{95, 300}));
    run.key('D');
    EXPECT_EQ(Main::_stage->numChildren(), layers);
}

TEST(GameTest, TheFrameRateFollowsASlowDeviceDownAndClimbsBack) {
    GameRun run;
    FrameRateGovernor::restart();
    std::vector<double> rates;
    for (const int achieved : {30, 22, 3, 30, 30, 30, 30, 30, 30}) {
        // A device cannot achieve more than the stage asks for. After the drop to 15, an entry of
        // 30 therefore means 15, which is the full rate and the sign that it may climb.
        zelkova::Zelkova::mFPS = std::min<int>(achieved, static_cast<int>(Main::_stage->frameRate()));
        for (int frame = 0; frame < 6; ++frame) FrameRateGovernor::update();
        rates.push_back(Main::_stage->frameRate());
        EXPECT_EQ(ZelG::timeScale, 30 / rates.back());
    }
    // The rate drops at once to what was achieved, but not below 15, so 3 gives 15. It climbs back
    // by 3 for each six updates and stops at 30. The time scale makes up for it: at 15 frames it
    // is 2.
    EXPECT_THAT(rates, ElementsAre(30, 22, 15, 18, 21, 24, 27, 30, 30));
}

}  // namespace
}  // namespace game
