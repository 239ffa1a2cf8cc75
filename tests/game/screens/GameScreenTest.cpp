/*
 * Plays whole attempts on the GameScreen and checks how winning, losing, restarting, skipping and
 * leaving work together, above all when two of them overlap. Most tests enter a layout, act by
 * taps or keys, and run frames until a panel, a sad monster or another screen appears. Results are
 * read from LevelManager, AchManager, G::totalDeaths and the run's record of texts, traces and
 * requests. Much of this is static, so loops reset the counters and the pop-up queue themselves. A
 * pop-up takes 60 frames and holds back restarts, which decides many of the frame counts here.
 */
#include <algorithm>
#include <limits>
#include <map>
#include <string>

#include "GameRun.h"
#include "game/LevelManager.h"
#include "game/Score.h"
#include "game/Sounds.h"
#include "game/Units.h"
#include "game/achievements/AchManager.h"
#include "game/objects/EyeHero.h"
#include "game/objects/Monster.h"
#include "game/screens/GameScreen.h"
#include "game/screens/LevelSelectMenuScreen.h"
#include "game/screens/MainMenuScreen.h"
#include "game/screens/PanelStyle.h"
#include "platform/classic/KeyboardEvent.h"
#include "zelkova/Zelkova.h"

namespace game {
namespace {

using qvgameapi::QVGameEvent;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr Point kReplay{33, 444};
constexpr Point kLevelSelect{96, 444};
constexpr Point kSkip{613, 25};

// The cast gives null both for another style and for none at all, so this may be asked at any
// time.
bool isPanelShown() {
    return dynamic_cast<PanelStyle*>(ScreenFade::style()) != nullptr;
}

/// The top lid lies above the bottom one.
double topLidY() {
    // Without lids on the display the result stays at the largest double.
    double top = std::numeric_limits<double>::max();
    for (const auto& child : ZelG::defGang->children()) {
        if (child && child->tag == tag::kLid) top = std::min(top, child->y());
    }
    return top;
}

void win(GameRun& run) {
    run.tap(GameRun::kCloud);
    // A failed ASSERT in a helper returns only from the helper, and the calling test goes on.
    ASSERT_TRUE(run.until(isPanelShown));
    run.frames(80);
}

/// The layout needs a magnet at (100, 100), to have something to act on.
void restartThrice(GameRun& run) {
    // Every round needs its own tap on the magnet, because Replay does nothing until the attempt
    // has seen an action.
    for (int restart = 0; restart < 3; ++restart) {
        run.tap({100, 100});
        run.tap(kReplay);
    }
    run.frames(1);
}

const std::string kMagnet = "\nplace magnet x=100 y=100";

TEST(GameScreenTest, AWonLevelIsRecordedAndItsPanelLeadsOn) {
    GameRun run({.edition = Edition::free});
    run.play(GameRun::kEasyWin, 3);
    // These frames pass before the first action. If the clock ran during them, the score below
    // would come out lower.
    run.frames(200);
    win(run);

    const int score = LevelManager::record(3).score;
    EXPECT_THAT(score, testing::AllOf(testing::Gt(2000), testing::Le(4000))) << "the clock waits for the tap";
    EXPECT_THAT(run.texts(), ElementsAre("Score: " + std::to_string(score), "Good!"));
    EXPECT_EQ(run.shown("mc_BigStar").size(), 1U);
    EXPECT_EQ(run.shown("mc_BigStarPlace").size(), 2U);
    // Stored levels count from 0: level 3 is lev_2, and lev_3 is level 4, which the win unlocks.
    EXPECT_EQ(run.stored("levvv6", "lev_2_starsCount"), "1");
    EXPECT_EQ(run.stored("levvv6", "lev_3_unlocked"), "true");
    EXPECT_THAT(run.traceLines(), IsSupersetOf({"analytics: custom L_3\n", "analytics: begin level 3",
                                                "analytics: end level 1"}));
    EXPECT_THAT(run.requests, Contains("showAdvertisement end level screen"));

    // Takes effect when the level is next loaded. This layout has no star, so the replay is won
    // with a score of 0 and must not replace the better record.
    run.setLayout("place monster x=320 y=300\nplace cloud x=320 y=120\nplace hero x=320 y=70");
    run.tap(run.faceOf("mc_NextReplayButtonBroun"));
    run.settle();
    win(run);
    EXPECT_THAT(run.texts(), ElementsAre("Score: 0", "Passable!"));
    EXPECT_EQ(LevelManager::record(3).score, score);
    EXPECT_EQ(run.traced("analytics: end level 1"), 2) << "the best result stays";

    run.tap(run.faceOf("mc_NextLevelButton"));
    run.settle();
    EXPECT_THAT(run.texts(), ElementsAre("Level 4"));
    // Level 3 asked for an advertisement at its end and level 4 must not, so the earlier requests
    // are cleared to leave only those of this win.
    run.requests.clear();
    win(run);
    EXPECT_THAT(run.requests, IsEmpty());

    run.send(QVGameEvent::USER_PRESSED_BACK_BUTTON);
    EXPECT_NE(run.screen<LevelSelectMenuScreen>(), nullptr);
    EXPECT_TRUE(run.hears(sounds::kMenuMusic));
}

TEST(GameScreenTest, TheLastLevelSubmitsTheTotalAndShowsIt) {
    GameRun run;
    LevelManager::record(2) = {.starsCount = 3, .score = 18000};
    G::totalDeaths = 4;
    run.requests.clear();
    // Started here so that its absence at the end shows that it was stopped, not that it never
    // played.
    sounds::startMusic(sounds::kGameMusic);
    run.play(GameRun::kEasyWin, 30);
    run.tap(GameRun::kCloud);
    ASSERT_TRUE(run.until([] {
        // Set again at each poll, so time added during play is overwritten until the panel reads
        // it. 3725 seconds are 1 hour, 2 minutes and 5 seconds, shown without leading zeros.
        G::totalTime = 3725;
        return isPanelShown();
    }));
    run.settle();

    const std::string total = std::to_string(18000 + LevelManager::record(30).score + 70000);
    EXPECT_THAT(run.requests, ElementsAre("submitScore HighScores," + total, "displayScoreboard HighScores"));
    // Four stars are the three recorded for level 2 and the one won here, out of 30 levels with
    // three each.
    EXPECT_THAT(run.texts(), ElementsAre("Congratulations!", "Play Time:", "1:2:5", "Score:", total,
                                         "Deaths:", "4", "Stars:", "4/90"));
    EXPECT_FALSE(run.hears(sounds::kGameMusic));

    run.tap(run.faceOf("mc_MainMenuButtonBroun"));
    EXPECT_NE(run.screen<MainMenuScreen>(), nullptr);
    EXPECT_TRUE(run.hears(sounds::kMenuMusic));
}

TEST(GameScreenTest, ALostAttemptSaddensTheMonsterAndStartsAgain) {
    struct Case {
        const char* name;
        std::string layout;
        int level;
        bool isLost;
    };
    // The first line is 26 characters long with its line break, and the case "far left" cuts it
    // out by that number, so the two must change together.
    const std::string resting =
        "place monster x=100 y=100\nplace platform x=320 y=235 size=100x20\n"
        "place hero x=320 y=200\n";
    GameRun run;
    for (const Case& row : {
             // The wheel has nothing under it and falls. Only in level 20 does that lose the
             // attempt; in level 19 the same layout plays on, and until gives up and returns
             // false.
             Case{"falling", "place monster x=100 y=100\nplace hero x=320 y=200", 1, true},
             Case{"spikes", resting + "place spikes x=320 y=220", 1, true},
             Case{"far left", resting.substr(0, 26) + "place platform x=-151 y=235\nplace hero x=-151 y=150",
                  1, true},
             Case{"a lost cogwheel", resting + "place cogwheel_left x=500 y=300", 20, true},
             Case{"the same in another level", resting + "place cogwheel_left x=500 y=300", 19, false},
         }) {
        G::totalDeaths = 0;
        run.enter(row.layout, row.level);
        EXPECT_EQ(run.until([&] { return !run.shown("mc_TargetSad").empty(); }), row.isLost) << row.name;
        if (!row.isLost) continue;
        // The sad face comes first and the restart after it, which counts the death and brings an
        // eye whose body is enabled again.
        EXPECT_TRUE(run.until([] { return G::totalDeaths == 1; })) << row.name;
        EXPECT_TRUE(G::first<EyeHero>()->physicsBody->IsEnabled()) << row.name;
    }
}

TEST(GameScreenTest, AnEyeThatStaysBeyondASideIsLostOnEveryScreenButOneThatSwingsBackPlaysOn) {
    struct Case {
        const char* name;
        std::string layout;
        bool isLost;
    };
    const std::string monster = "place monster x=320 y=100\n";
    // The wider displays show the places beyond the sides, yet the eye must be lost there just as
    // on the narrow one.
    for (const platform::Size screen : {platform::Size{640, 480}, {1280, 720}, {2560, 1080}}) {
        GameRun run({.screen = screen});
        for (const Case& row : {
                 Case{"resting left",
                      monster + "place platform x=-40 y=235 size=60x20\nplace hero x=-40 y=200", true},
                 Case{"resting right",
                      monster + "place platform x=690 y=235 size=60x20\nplace hero x=690 y=200", true},
                 Case{"swinging", monster + "place spider x=30 y=150\nplace hero x=-60 y=150", false},
             }) {
            // The brackets join the second part to a string first, since two character pointers
            // cannot be added.
            const std::string name = row.name + (" on " + std::to_string(screen.width));
            run.enter(row.layout);
            bool wasBeyond = false;
            bool wasBack = false;
            // The condition also notes where the eye is at each poll. Being back counts only after
            // having been beyond, so an eye that starts inside does not pass for one that
            // returned.
            EXPECT_EQ(run.until([&] {
                const double x = G::first<EyeHero>()->position().x;
                wasBeyond |= x < 0 || x > kDesignWidth;
                wasBack |= wasBeyond && x > 0 && x < kDesignWidth;
                return !run.shown("mc_TargetSad").empty();
            }),
                      row.isLost)
                << name;
            EXPECT_TRUE(wasBeyond) << name;
            EXPECT_EQ(wasBack, !row.isLost) << name;
        }
    }
}

TEST(GameScreenTest, AStarTouchedInTheSameStepAsTheEndAlwaysCounts) {
    const std::string star = "place star x=320 y=200\n";
    const std::string hero = "place hero x=320 y=200\n";
    GameRun run;
    for (const std::string end : {"place monster x=320 y=200\n", "place spikes x=320 y=228\n"}) {
        // Star and end both lie on the eye's starting place, so both touches begin in one step.
        // The placing order can change the order in which they are handled, so the star comes
        // before and after the end, and the eye last and first.
        for (const std::string& layout :
             {star + end + hero, end + star + hero, hero + star + end, hero + end + star}) {
            run.enter(layout);
            run.frames(2);
            EXPECT_FALSE(G::first<EyeHero>()->physicsBody->IsEnabled()) << layout;
            EXPECT_EQ(run.shown("mc_Test1").size(), 1U) << layout;
        }
    }
}

TEST(GameScreenTest, ReplayNeedsAnActionAndThreeRestartsOfferASkip) {
    GameRun run;
    run.play(GameRun::kEasyWin + kMagnet, 10);
    // Nothing has been done in the level and no Skip is offered yet, so both taps must be ignored
    // and the level begins only once.
    run.tap(kReplay);
    run.tap(kSkip);
    run.frames(30);
    EXPECT_EQ(run.traced("analytics: begin level"), 1);

    restartThrice(run);
    EXPECT_EQ(G::totalDeaths, 3);
    EXPECT_THAT(run.texts(), IsEmpty()) << "the Skip button takes the label's place";
    run.tap(kSkip);
    ASSERT_TRUE(run.until([&] { return run.traced("analytics: begin level 11") == 1; }));
    EXPECT_THAT(run.shown("mc_NextButton"), IsEmpty());
    // Skipping level 10 unlocks the next one, stored as lev_10, but leaves its own score, lev_9,
    // at 0.
    EXPECT_EQ(run.stored("levvv6", "lev_10_unlocked"), "true");
    EXPECT_EQ(run.stored("levvv6", "lev_9_score"), "0");
    EXPECT_TRUE(AchManager::isCollect("mc_LevelCompleteAch0"));

    // Lets the pop-up for the skipped level run out, as it would hold back the restarts that
    // follow.
    run.frames(80);
    run.play(GameRun::kEasyWin + kMagnet, 30);
    restartThrice(run);
    // Level 30 is the last, so there is nothing to skip to.
    EXPECT_THAT(run.shown("mc_NextButton"), IsEmpty());
}

TEST(GameScreenTest, ARestartThatFallsDueBehindClosingLidsIsDropped) {
    GameRun run;
    for (const Point way : {kLevelSelect, kSkip}) {
        run.play(GameRun::kEasyWin + kMagnet, 4);
        // Needed for both ways out, as the tap on Skip works only once the button is shown.
        restartThrice(run);
        // The pop-up makes the Replay below wait. Leaving then lets it fall due while the lids
        // close, and a restart carried out there would raise totalDeaths from 0.
        AchManager::queue.emplace_back("mc_StarsAch0");
        run.tap({100, 100});
        run.tap(kReplay);
        G::totalDeaths = 0;

        run.tap(way);
        run.frames(30);
        EXPECT_EQ(G::totalDeaths, 0);
        EXPECT_EQ(run.screen<LevelSelectMenuScreen>() != nullptr, way == kLevelSelect);
        EXPECT_EQ(run.traced("analytics: begin level 5"), way == kSkip ? 1 : 0);
    }
}

TEST(GameScreenTest, AWonAttemptThatCompletesUnderTheClosingLidsShowsItsPanelInstead) {
    GameRun run;
    run.play(GameRun::kEasyWin);
    run.tap(GameRun::kCloud);
    // Waits until the monster's licking is well on, so that the attempt completes within the
    // frames the lids need to close.
    ASSERT_TRUE(run.until([] { return G::first<Monster>()->lick().lickFrameCounter >= 22; }));
    run.tap(kLevelSelect);
    run.frames(40);
    EXPECT_TRUE(isPanelShown());
    EXPECT_NE(run.screen<GameScreen>(), nullptr);
}

TEST(GameScreenTest, ASkippedLevelRecordsAndGrantsNothingWhileItRunsOn) {
    GameRun run({.screen = {960, 720}});
    // With 29 stars on record, the one in this level would make 30 if the win were counted. Level
    // 9 is used because skipping level 10 grants an achievement of its own.
    LevelManager::record(1).starsCount = 29;
    run.play(GameRun::kEasyWin + kMagnet + "\nplace beetle x=560 y=200", 9);
    restartThrice(run);
    run.frames(10);
    run.tap(GameRun::kCloud);
    run.frames(9);
    run.tap(kSkip);
    run.tap({560, 200});

    // Makes sure the eye gets home while the skipped level is still running; a later arrival would
    // prove nothing.
    ASSERT_TRUE(run.until([] { return !G::first<EyeHero>()->physicsBody->IsEnabled(); }));
    ASSERT_EQ(run.traced("analytics: begin level 10"), 0) << "the eye is home before the lids have closed";
    run.frames(30);
    EXPECT_EQ(AchManager::achScore, 0);
    EXPECT_EQ(AchManager::beetlesFoundedCount(), 0);
    EXPECT_THAT(run.texts(), ElementsAre("Level 10"));
}

TEST(GameScreenTest, PopUpsFollowEachOtherAndHoldBackARestart) {
    GameRun run;
    run.play(GameRun::kEasyWin + kMagnet);
    run.tap({100, 100});
    // Reaching 50 also grants the tier at 25, so two pop-ups queue up, and 130 frames are enough
    // for 60 of each.
    AchManager::grantTiers(AchManager::kClouds, 50);
    std::map<std::string, int> framesShown;
    for (int frame = 0; frame < 130; ++frame) {
        run.frames(1);
        for (const std::string& text : run.texts()) ++framesShown[text];
    }
    EXPECT_EQ(framesShown["Dispel 25 clouds."], 60);
    EXPECT_EQ(framesShown["Dispel 50 clouds."], 60);

    AchManager::grantTiers(AchManager::kClouds, 100);
    // The tap at the start of the test is still the action that Replay needs. The restart waits
    // for the pop-up to end, and the checks on either side of the last frame fix the moment.
    run.tap(kReplay);
    run.frames(59);
    EXPECT_EQ(G::totalDeaths, 0);
    run.frames(1);
    EXPECT_EQ(G::totalDeaths, 1);
}

TEST(GameScreenTest, AQueueOfPopUpsHoldsBackACompletionOrARestartUntilTheLastHasShown) {
    GameRun run;
    // The last level grants the three level-complete achievements at once.
    run.play(GameRun::kEasyWin, 30);
    run.tap(GameRun::kCloud);
    ASSERT_TRUE(run.until(isPanelShown));
    // The panel came only after the queue had emptied, so no pop-up is left to appear in a later
    // level.
    EXPECT_THAT(AchManager::queue, IsEmpty());

    run.tap(run.faceOf("mc_MainMenuButtonBroun"));
    run.play(GameRun::kEasyWin + kMagnet, 5);
    EXPECT_THAT(run.texts(), ElementsAre("Level 5")) << "no pop-up of the last level";

    G::totalDeaths = 0;
    run.tap({100, 100});
    // Two pop-ups are queued, so a restart that waited only for the first would count its death
    // with the second still in the queue.
    AchManager::grantTiers(AchManager::kClouds, 50);
    run.tap(kReplay);
    ASSERT_TRUE(run.until([] { return G::totalDeaths == 1; }));
    EXPECT_THAT(AchManager::queue, IsEmpty());
}

TEST(GameScreenTest, ASecondBackWhileTheLidsCloseChangesNothing) {
    GameRun run;
    for (const bool isEscape : {false, true}) {
        const auto leave = [&] {
            // Escape sends the Back key as well.
            run.send(QVGameEvent::USER_PRESSED_BACK_BUTTON);
            if (isEscape) run.key(platform::classic::key::kEscape);
        };
        run.play(GameRun::kEasyWin);
        // An achievement is granted only once, so each round uses another kind to get new pop-ups.
        AchManager::grantTiers(isEscape ? AchManager::kClouds : AchManager::kStars, 60);
        run.frames(1);
        leave();
        run.frames(2);
        // The first Back has taken away the pop-up on show and left the one behind it, which a
        // second Back must not touch.
        ASSERT_EQ(AchManager::queue.size(), 1U);
        const std::string waiting = AchManager::queue.front();
        const double top = topLidY();

        leave();
        // A greater y is further down, so a lid that turned round and opened again would show as a
        // smaller value.
        EXPECT_GE(topLidY(), top) << "the lids keep closing, escape " << isEscape;
        ASSERT_TRUE(run.until([&] { return run.screen<LevelSelectMenuScreen>() != nullptr; }));
        EXPECT_THAT(AchManager::queue, ElementsAre(waiting)) << "escape " << isEscape;
        // Empties the queue for the next round, which expects to find only its own pop-ups.
        AchManager::DestroyCurrAchImmediatly();
    }
}

TEST(GameScreenTest, OnlyAShownSkipButtonTakesAPopUpAway) {
    GameRun run;
    run.play(GameRun::kEasyWin + kMagnet, 10);
    AchManager::grantTiers(AchManager::kClouds, 25);
    run.frames(5);
    // The button is not shown before three restarts, so this tap falls on an empty place and must
    // leave the pop-up alone.
    run.tap(kSkip);
    EXPECT_THAT(run.texts(), Contains("Dispel 25 clouds."));
    EXPECT_THAT(AchManager::queue, ElementsAre("mc_CloudsLikeAch0"));

    // Without this wait the pop-up would hold back the three restarts that bring up the button.
    ASSERT_TRUE(run.until([] { return AchManager::queue.empty(); }));
    restartThrice(run);
    AchManager::grantTiers(AchManager::kClouds, 50);
    run.frames(5);
    run.tap(kSkip);
    EXPECT_THAT(AchManager::queue, ElementsAre("mc_LevelCompleteAch0")) << "only the skip's own is left";
    EXPECT_TRUE(run.until([&] { return run.traced("analytics: begin level 11") == 1; }));
}

TEST(GameScreenTest, EscapeLeavesOneScreenThoughItIsAlsoTheBackKey) {
    GameRun run;
    for (const bool isAlsoBack : {false, true}) {
        run.play(GameRun::kEasyWin);
        // With two entries a key handled twice would show: the second would go as well as the
        // first.
        AchManager::queue = {"mc_StarsAch0", "mc_StarsAch1"};
        if (isAlsoBack) run.send(QVGameEvent::USER_PRESSED_BACK_BUTTON);
        run.key(platform::classic::key::kEscape);
        EXPECT_THAT(AchManager::queue, ElementsAre("mc_StarsAch1"));
        run.frames(40);
        EXPECT_NE(run.screen<LevelSelectMenuScreen>(), nullptr);
        EXPECT_THAT(G::objects, IsEmpty());
        AchManager::DestroyCurrAchImmediatly();
    }
}

TEST(GameScreenTest, TheStepGrowsOnASlowDeviceExceptInTheFinestLevels) {
    struct Case {
        int fps;
        int level;
        double step;
    };
    GameRun run;
    // 26 and 25 frames per second lie on either side of the first change, from 1/15 to 0.08, and
    // 21 and 20 on either side of the next, to 0.1. Levels 15 and 27 keep 1/15 even at 18, while
    // their neighbours 14 and 26 do not.
    for (const Case& row : {Case{26, 1, 1.0 / 15}, Case{25, 1, 0.08}, Case{21, 14, 0.08}, Case{20, 26, 0.1},
                            Case{18, 15, 1.0 / 15}, Case{18, 27, 1.0 / 15}}) {
        run.enter("place cogwheel_left x=100 y=100", row.level);
        // Set just before the one Update, which is called directly so that this value decides the
        // step.
        zelkova::Zelkova::FPS = row.fps;
        StateManager::currScreen->Update();
        // The wheel falls freely from rest, so its speed after one step is 9.81 times the length
        // of that step.
        EXPECT_NEAR(G::first<BasicObject>()->physicsBody->GetLinearVelocity().y / 9.81, row.step, 1e-5)
            << row.fps << " in level " << row.level;
    }
}

}  // namespace
}  // namespace game
