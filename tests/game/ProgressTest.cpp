/*
 * Checks how progress is stored, loaded, added up and rewarded, without starting the game itself.
 * A test writes the JSON of the stores `levvv6` and `ach6`, or leaves them empty, calls `load`,
 * and then reads or changes the static managers. Calling `load` again shows what has reached the
 * disk. The last test checks the score formula alone and needs no store.
 */
#include <climits>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "game/G.h"
#include "game/LevelManager.h"
#include "game/Score.h"
#include "game/achievements/AchManager.h"
#include "platform/storage/Files.h"
#include "platform/storage/Store.h"
#include "support/TestRun.h"

namespace game {
namespace {

using testing::ElementsAre;

// The managers are static and outlive a test, so the fixture clears them at the end.
class ProgressTest : public testing::Test {
protected:
    // This body runs before `_run` is destroyed, so the managers are disposed of while the run and
    // its storage folder still exist.
    ~ProgressTest() override {
        AchManager::dispose();
        LevelManager::dispose();
        G::dispose();
    }

    void seed(const std::string& store, const std::string& json) {
        // Has to come before `load`, which is when the managers read the stores.
        platform::writeFile(_run.storageFolder() + "/" + store + ".json", json);
    }

    /// Forgets what is only in memory, as the end of a run does.
    static void load() {
        // Disposing first makes sure that what is read afterwards comes from the store and not
        // from the last load.
        AchManager::dispose();
        AchManager::init("ach6");
        AchManager::loadAchFromCookie();
        LevelManager::init("levvv6");
        LevelManager::loadLevelsInfoFromCookie();
    }

    static std::vector<int> unlockedLevels() {
        std::vector<int> unlocked;
        // Levels count from 1 here and from 0 in the store, so `lev_4` is level 5.
        for (int level = 1; level <= 30; ++level) {
            if (LevelManager::record(level).unlocked) unlocked.push_back(level);
        }
        return unlocked;
    }

    support::TestRun _run;
};

TEST_F(ProgressTest, LoadsRecordsAndAlwaysUnlocksTheFirstLevel) {
    seed("levvv6",
         R"({"lev_0_unlocked": false, "lev_4_unlocked": 1, "lev_5_unlocked": 0, "lev_29_unlocked": true,
                       "lev_4_starsCount": 2, "lev_29_starsCount": 3, "lev_4_score": 4750, "lev_6_score": 50})");
    load();
    // Level 1 is open in spite of its stored `false`. Numbers count as truth values, so 1 opens
    // level 5 and 0 keeps level 6 shut.
    EXPECT_THAT(unlockedLevels(), ElementsAre(1, 5, 30));
    EXPECT_EQ(LevelManager::totalStarsCollected(), 5);
    // 4750 + 50: the score of level 7 counts although that level is locked.
    EXPECT_EQ(LevelManager::getLevelsScore(), 4800);

    LevelManager::unlockFirst10Levels();
    // Ten levels are opened after the first, up to level 11, and those that were open before stay
    // open.
    EXPECT_THAT(unlockedLevels(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 30));
}

TEST_F(ProgressTest, SavingTwiceCountsNoSecondAndNoDeathTwice) {
    seed("levvv6", R"({"totalTime": 1000, "totalDeaths": 5})");
    load();
    G::totalTime = 125.9;
    G::totalDeaths = 2;
    LevelManager::saveLevelsInfoToCookie();
    LevelManager::saveLevelsInfoToCookie();

    const auto store = platform::Store::open("levvv6");
    // Three entries for each of the 30 levels, and the two totals: 30 * 3 + 2 = 92.
    EXPECT_EQ(store->data().size(), 92U);
    // 1000 + 125.9, cut to whole seconds. Counting the session again at the second save would give
    // more than 1250, and 9 deaths instead of 7.
    EXPECT_EQ(store->get("totalTime").toInt(), 1125);
    EXPECT_EQ(store->get("totalDeaths").toInt(), 7);
}

TEST_F(ProgressTest, AResetWipesBothStores) {
    seed("levvv6", R"({"lev_4_unlocked": true, "lev_4_starsCount": 2, "totalDeaths": 5})");
    seed("ach6", R"({"mc_StarsAch0_active": true, "achScore": 25000, "beetlesFound_0": 7})");
    load();
    LevelManager::initLevelsCookie();
    AchManager::initAchCookie();
    // Reads the stores again, so the zeros below are those on disk and not just those in memory.
    load();

    EXPECT_THAT(unlockedLevels(), ElementsAre(1));
    EXPECT_EQ(LevelManager::totalStarsCollected() + LevelManager::getTotalDeaths(), 0);
    EXPECT_EQ(Score::getTotalScore() + AchManager::beetlesFoundedCount(), 0);
    EXPECT_FALSE(AchManager::isCollect("mc_StarsAch0"));
}

TEST_F(ProgressTest, StoredNonsenseLoadsAndNeverOverflows) {
    seed("levvv6", R"({"lev_0_score": 1e300, "lev_1_score": 2147483647, "lev_2_score": "many",
                       "lev_0_starsCount": -1e99, "lev_1_starsCount": -2147483648, "lev_2_starsCount": [1, 2],
                       "totalTime": 2147483647, "totalDeaths": 4e9})");
    seed("ach6", R"({"achScore": 2147483647, "cloudsDispeled": 1e20, "beetlesFound_0": {"a": null}})");
    load();
    // Pushes totals that are already at the limit: 2147483647 + 10 must stay at `INT_MAX` instead
    // of wrapping to a negative number.
    G::totalTime = 10;
    G::totalDeaths = 1;
    AchManager::AddCloudsDispel();
    AchManager::grantTiers(AchManager::kClouds, AchManager::cloudsDispeled);

    for (const int total :
         {Score::getTotalScore(), LevelManager::getTotalTime(), LevelManager::getTotalDeaths(),
          AchManager::cloudsDispeled, AchManager::achScore}) {
        EXPECT_EQ(total, INT_MAX);
    }
    // Both huge negative counts are held at `INT_MIN`, and so is their sum. The list in the third
    // entry adds nothing.
    EXPECT_EQ(LevelManager::totalStarsCollected(), INT_MIN);
    EXPECT_EQ(AchManager::beetlesFoundedCount(), 0);
}

TEST_F(ProgressTest, AnAchievementIsGrantedOnceAtItsThresholdAndKept) {
    load();
    EXPECT_FALSE(AchManager::getAch("mc_StarsAch0", 29));
    EXPECT_TRUE(AchManager::getAch("mc_StarsAch0", 30));
    // False because it is already granted, not because 31 misses the threshold: `getAch` answers
    // true just for the call that grants.
    EXPECT_FALSE(AchManager::getAch("mc_StarsAch0", 31));
    // One call grants all tiers that the count has reached, so 20 levels bring the first two at
    // once.
    AchManager::grantTiers(AchManager::kLevels, 20);
    EXPECT_THAT(AchManager::queue,
                ElementsAre("mc_StarsAch0", "mc_LevelCompleteAch0", "mc_LevelCompleteAch1"));

    load();
    // Nothing was saved by hand, so granting has to write to the store itself.
    EXPECT_EQ(AchManager::achScore, 25000 + 10000 + 20000);
    const auto cupOf = [](const char* family) {
        const auto info = AchManager::getCupInfo(family);
        return info ? std::to_string(info->cup) + " " + info->caption : "none";
    };
    // The number is the cup to be won next, from 0 for bronze to 2 for gold. One star achievement
    // is held, so silver comes next. A single achievement's name is no family and gives nothing.
    EXPECT_EQ(cupOf(AchManager::kStars), "1 Collect 60 stars for silver cup");
    EXPECT_EQ(cupOf(AchManager::kLevels), "2 Complete all levels for gold cup");
    EXPECT_EQ(cupOf(AchManager::kBeetles), "0 Find the beetle for bronze cup");
    EXPECT_EQ(cupOf("mc_StarsAch0"), "none");
}

TEST_F(ProgressTest, TheLastAchievementNeedsEveryGoldCup) {
    load();
    AchManager::grantTiers(AchManager::kStars, 90);
    AchManager::grantTiers(AchManager::kClouds, 100);
    AchManager::grantTiers(AchManager::kLevels, 30);
    AchManager::grantTiers(AchManager::kBeetles, 3);
    AchManager::grantCollectAll();
    // Three beetles fall short of the gold cup, so one family is incomplete and the call must
    // grant nothing. The fourth beetle completes it.
    EXPECT_FALSE(AchManager::isCollect(AchManager::kCollectAll));

    AchManager::grantTiers(AchManager::kBeetles, 4);
    AchManager::grantCollectAll();
    EXPECT_EQ(AchManager::achScore, 500000);
}

TEST_F(ProgressTest, FiveBeetlesAreKeptAndASixthIsNot) {
    load();
    // Six levels for five places: the last one, 29, has to be turned away without pushing out an
    // earlier beetle.
    for (const int level : {3, 7, 12, 18, 25, 29}) AchManager::AddBeetlesFound(level);
    load();
    EXPECT_EQ(AchManager::beetlesFoundedCount(), 5);
    EXPECT_TRUE(AchManager::isBeetleExists(25));
    EXPECT_FALSE(AchManager::isBeetleExists(29));
}

TEST(ScoreTest, GrowsWithTheStarsAndFallsWithTheTime) {
    struct Case {
        int stars;
        double seconds;
        int score;
    };
    // No stars score nothing, however fast. Time wears the score down but not to zero: three stars
    // after a million seconds still give 9001, more than the 4000 of one star in no time at all.
    for (const Case& row : {Case{0, 1, 0}, Case{1, 0, 4000}, Case{1, 10, 1375}, Case{2, 5, 6000},
                            Case{3, 3, 18000}, Case{3, 60, 9155}, Case{3, 1e6, 9001}}) {
        EXPECT_EQ(Score::ofAttempt(row.stars, row.seconds), row.score) << row.stars << " in " << row.seconds;
    }
}

}  // namespace
}  // namespace game
