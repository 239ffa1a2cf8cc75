/*
 * Drives the menus through GameRun as a player would: a test taps the face of a named button,
 * waits until the current screen is of the expected type, then compares texts, symbols, sounds or
 * the requests collected so far. The reaches() helper links these steps, because a tap merely
 * starts a change of screen. Where a test taps again without waiting, it does so to catch the
 * change half way.
 */
#include "GameRun.h"
#include "game/LevelManager.h"
#include "game/Sounds.h"
#include "game/achievements/AchManager.h"
#include "game/screens/AchievementsMenuScreen.h"
#include "game/screens/CreditsMenuScreen.h"
#include "game/screens/GameScreen.h"
#include "game/screens/LevelSelectMenuScreen.h"
#include "game/screens/MainMenuScreen.h"
#include "zelkova/ZelSoundManager.h"

namespace game {
namespace {

using qvgameapi::QVGameEvent;
using testing::ElementsAre;

// Taps on the level menu. Level 2 is open in the tests below, while level 12 lies just past the
// eleven numbers that the first play test expects to see.
constexpr Point kLevel2{178, 80};
constexpr Point kLevel12{558, 148};

template <class Screen>
bool reaches(GameRun& run) {
    // The answer is taken before settle(), which runs on even after a failed wait. Callers can
    // therefore tap as soon as this returns true, with no movement left over from the change of
    // screen.
    const bool isThere = run.until([&] { return run.screen<Screen>() != nullptr; });
    run.settle();
    return isThere;
}

TEST(MenusTest, EveryMenuOpensAndLeadsBackByItsButtonOrTheBackKey) {
    GameRun run({.screen = {854, 480}});
    // Fifty clouds reach the silver tier, so one cup below is mc_Cup2, four stay at mc_Cup0, and
    // the clouds' text already names the next goal, 100 for gold.
    AchManager::grantTiers(AchManager::kClouds, 50);

    run.tap(run.faceOf("mc_AchievementsButtonMenu"));
    ASSERT_TRUE(reaches<AchievementsMenuScreen>(run));
    EXPECT_EQ(run.shown("mc_Cup2").size(), 1U);
    EXPECT_EQ(run.shown("mc_Cup0").size(), 4U);
    EXPECT_THAT(run.texts(), testing::Contains("Dispel 100 clouds for gold cup"));
    run.tap(run.faceOf("mc_MainMenuButton"));
    ASSERT_TRUE(reaches<MainMenuScreen>(run));

    run.tap(run.faceOf("mc_CreditsButtonMenu"));
    ASSERT_TRUE(reaches<CreditsMenuScreen>(run));
    run.send(QVGameEvent::USER_PRESSED_BACK_BUTTON);
    ASSERT_TRUE(reaches<MainMenuScreen>(run));

    // Neither button leaves the main menu, so a second tap must send a second request.
    for (const char* button : {"mc_MoreGamesButtonMenu", "mc_QuitButtonMenu"}) {
        run.tap(run.faceOf(button));
        run.tap(run.faceOf(button));
    }
    run.send(QVGameEvent::USER_PRESSED_BACK_BUTTON);
    // The match is exact and in order, so the Back key on the main menu must have added no request
    // of its own.
    EXPECT_THAT(run.requests, ElementsAre("qvGameReady", "qvRequestShowMoreGames", "qvRequestShowMoreGames",
                                          "qvRequestQuitGame", "qvRequestQuitGame"));
}

TEST(MenusTest, PlayLeadsThroughTheLickToTheLevelsThatAreUnlocked) {
    GameRun run;
    LevelManager::record(2).starsCount = 2;
    run.setLayout(GameRun::kEasyWin);
    run.tap(run.faceOf("mc_PlayButtonMenu"));
    // The lick plays first, with the lids still at rest. The sound of the closing eye comes after
    // it, and then the level menu.
    EXPECT_TRUE(run.until([&] { return !run.shown("mc_LickStuff").empty(); }));
    EXPECT_FALSE(ScreenFade::isMoving());
    EXPECT_TRUE(run.until([&] { return run.hears("eyeClose"); }));
    ASSERT_TRUE(reaches<LevelSelectMenuScreen>(run));

    EXPECT_THAT(run.texts(), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"));
    EXPECT_EQ(run.shown("mc_LevelSkinClose1").size(), 9U);
    // The two stars recorded for level 2 come back as frame 2 of the first star skin.
    EXPECT_EQ(dynamic_cast<ZelActor&>(*run.shown("mc_LevelSkinStar").at(0)).currentFrame, 2);
    // A locked level must not start a change of screen, which would show at once as moving lids.
    run.tap(kLevel12);
    EXPECT_FALSE(ScreenFade::isMoving());

    run.tap(kLevel2);
    // This second tap lands 95 to the right of level 2, before the first choice has been carried
    // out. The first must win, so the level that opens is still 2.
    run.tap({273, 80});
    ASSERT_TRUE(reaches<GameScreen>(run));
    EXPECT_EQ(run.screen<GameScreen>()->CurrLevel(), 2);
    EXPECT_TRUE(run.hears(sounds::kGameMusic));
    EXPECT_FALSE(run.hears(sounds::kMenuMusic));
}

TEST(MenusTest, ChoosingALevelAndThenMenuLeavesOnlyTheMenusMusic) {
    GameRun run;
    run.tap(run.faceOf("mc_PlayButtonMenu"));
    ASSERT_TRUE(reaches<LevelSelectMenuScreen>(run));
    run.tap(kLevel2);
    // No wait separates this from the tap on the level, so the two choices overlap. The later one
    // decides the screen, and the game music must not be left playing under the menu's.
    run.tap(run.faceOf("mc_MainMenuButton"));

    ASSERT_TRUE(reaches<MainMenuScreen>(run));
    EXPECT_TRUE(run.hears(sounds::kMenuMusic));
    EXPECT_FALSE(run.hears(sounds::kGameMusic));
}

TEST(MenusTest, AToggleShowsItsSwitchEvenAfterASwipeThatEndsOnIt) {
    GameRun run;
    const Point face = run.faceOf("mc_MusicOnButton");
    const auto& toggle = dynamic_cast<ZelButton&>(*run.shown("mc_MusicOnButton").at(0));
    for (const bool isOn : {true, false}) {
        // The finger goes down above the button and slides onto it before it lifts. Such a swipe
        // must change neither the setting nor the picture, whereas the tap further down flips
        // both.
        run.press({face.x, 20});
        run.frames(1);
        run.move(face);
        run.release();
        run.frames(2);
        EXPECT_EQ(zelkova::ZelSoundManager::isMusicEnabled, isOn);
        // A selected toggle stands for music that is off, hence the negation. In the first round
        // the music is on and the toggle unselected, and the tap then selects it for the second
        // round.
        EXPECT_EQ(toggle.selected(), !isOn);

        run.tap(face);
        EXPECT_EQ(toggle.selected(), isOn);
    }
}

TEST(MenusTest, TheFreeEditionShowsAnAdvertOnTheMainMenuAloneAndLocksAllButOneLevel) {
    GameRun run({.edition = Edition::free});
    run.tap(run.faceOf("mc_CreditsButtonMenu"));
    ASSERT_TRUE(reaches<CreditsMenuScreen>(run));
    run.send(QVGameEvent::USER_PRESSED_BACK_BUTTON);
    ASSERT_TRUE(reaches<MainMenuScreen>(run));
    run.tap(run.faceOf("mc_PlayButtonMenu"));
    ASSERT_TRUE(reaches<LevelSelectMenuScreen>(run));

    // The advert appears before the game reports itself ready, goes when the credits open, returns
    // with the main menu and goes again for the level menu. Readiness is reported once, not on the
    // second visit.
    EXPECT_THAT(run.requests, ElementsAre("qvShowAd 205,330", "qvGameReady", "qvRemoveAd", "qvShowAd 205,330",
                                          "qvRemoveAd"));
    EXPECT_THAT(run.texts(), ElementsAre("1"));
}

}  // namespace
}  // namespace game
