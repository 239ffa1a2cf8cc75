// Plays the real container and the real game module with a player's inputs only.

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/gpu/Display.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/TextField.h"
#include "platform/storage/Files.h"
#include "platform/storage/Store.h"
#include "playtest/Player.h"
#include "qvgamewrapper/Start.h"
#include "support/Folders.h"
#include "support/TestRun.h"

namespace {

using platform::Point;
using platform::Store;

constexpr int kLastLevel = 30;
constexpr int kFramesForThePanel = 30;
constexpr Point kReplayButton{160, 430};
constexpr Point kMenuButton{315, 430};
constexpr Point kNextButton{468, 430};

class Course {
public:
    explicit Course(platform::Size screenSize)
        : run({.screenSize = screenSize,
               .descriptor = platform::readFile(support::appFolder() + "/application.xml")}) {
        qvgamewrapper::start();
    }

    /// Plays the level that has just been built, and waits for the panel.
    void win(int level) {
        const std::string name = (level < 10 ? "0" : "") + std::to_string(level) + ".play";
        const int built = levelsBuilt();
        const int perfect = run.traced("analytics: end level 3");
        player.play(
            playtest::parseScript(platform::readFile(support::sourceFolder() + "/tests/solutions/" + name)));
        ASSERT_NO_THROW(player.until("analytics: end level")) << name;
        ASSERT_EQ(levelsBuilt(), built) << name;
        ASSERT_EQ(run.traced("analytics: end level 3"), perfect + 1) << name;
        player.wait(kFramesForThePanel);
    }

    void pressOnPanel(Point button, int levelToCome) {
        player.press(button);
        player.until("analytics: begin level " + std::to_string(levelToCome));
        player.release();
    }

    void winEveryLevel() {
        player.level(1);
        for (int level = 1; level <= kLastLevel; ++level) {
            ASSERT_NO_FATAL_FAILURE(win(level));
            if (level < kLastLevel) pressOnPanel(kNextButton, level + 1);
        }
    }

    void leaveTheLastPanel() {
        player.press(kMenuButton);
        player.wait(2);
        player.release();
        player.wait(kFramesForThePanel);
    }

    int levelsBuilt() const { return run.traced("analytics: begin level"); }

    support::TestRun run;
    playtest::Player player{run.traceLines()};
};

void collectTexts(const platform::gpu::DisplayObject& object, std::vector<std::string>& texts) {
    if (const auto* field = dynamic_cast<const platform::gpu::TextField*>(&object)) {
        texts.push_back(field->text());
    } else if (const auto* sprite = dynamic_cast<const platform::gpu::Sprite*>(&object)) {
        for (int index = 0; index < sprite->numChildren(); ++index)
            collectTexts(*sprite->getChildAt(index), texts);
    }
}

/// Every text on the screen, in the order in which it is drawn.
std::vector<std::string> textsShown() {
    std::vector<std::string> texts;
    collectTexts(platform::gpu::Display::current().stage(), texts);
    return texts;
}

/// The sum of a store's values whose keys contain the text.
int sum(const char* store, std::string_view text) {
    int total = 0;
    Store saved(platform::storagePath(std::string(store) + ".json"));
    for (const auto& [key, value] : saved.data()) total += key.find(text) != key.npos ? value.toInt() : 0;
    return total;
}

TEST(CourseTest, TwoPlaysThroughEarnEverythingAndSubmitTheTotal) {
    Course course({1280, 720});
    ASSERT_NO_FATAL_FAILURE(course.winEveryLevel());
    EXPECT_THAT(textsShown(), testing::Contains("Congratulations!"));
    EXPECT_EQ(sum("levvv6", "_starsCount"), 90);
    EXPECT_EQ(sum("levvv6", "totalDeaths"), 0);
    for (const char* slot : {"0", "1", "2", "3", "4"})
        EXPECT_GT(sum("ach6", std::string("beetlesFound_") + slot), 0);

    // The last achievement takes more clouds than one play holds.
    course.leaveTheLastPanel();
    ASSERT_NO_FATAL_FAILURE(course.winEveryLevel());
    EXPECT_EQ(sum("ach6", "_active"), 13);
    const int total = sum("levvv6", "_score") + sum("ach6", "achScore");
    EXPECT_EQ(course.run.traced("Submit Score of " + std::to_string(total) + " to leaderboard:HighScores"),
              1);
}

class LevelTest : public testing::TestWithParam<int> {
protected:
    LevelTest() {
        Store::open("levvv6")->data()["lev_" + std::to_string(GetParam() - 1) + "_unlocked"] = true;
    }

    Course course{{640, 512}};
};

TEST_P(LevelTest, ItsSolutionWinsOnItsOwnOnANarrowScreenAndLeftAloneItWaits) {
    const int level = GetParam();
    course.player.level(level);
    ASSERT_NO_FATAL_FAILURE(course.win(level));

    if (level < kLastLevel) {
        course.pressOnPanel(kReplayButton, level);
    } else {
        course.leaveTheLastPanel();
        course.player.level(level);
    }
    // Twenty seconds, and the time that the monster takes to rejoice or to grieve.
    course.player.wait(30 * (20 + 6));
    EXPECT_EQ(course.levelsBuilt(), 2);
    EXPECT_EQ(course.run.traced("analytics: end level"), 1);
}

INSTANTIATE_TEST_SUITE_P(Each, LevelTest, testing::Range(1, kLastLevel + 1),
                         testing::PrintToStringParamName());

/// A way of playing a level that leaves the eye close to the monster, as the layout once let it rest there.
struct NearMiss {
    const char* name;
    int level;
    const char* script;
};

void PrintTo(const NearMiss& miss, std::ostream* out) {
    *out << miss.name;
}

const NearMiss kNearMisses[] = {
    // Tap the cloud beside the first magnet, and give the eye a nudge down the shaft below.
    {"Level29ShortCutHeld3", 29,
     "wait 30; press 142 220; wait 2; release; wait 10; press 85 215; wait 3; release"},
    {"Level29ShortCutHeld4", 29,
     "wait 30; press 142 220; wait 2; release; wait 10; press 85 215; wait 4; release"},
    {"Level29ShortCutHeld5", 29,
     "wait 30; press 142 220; wait 2; release; wait 10; press 85 215; wait 5; release"},
    // Hand over hand, and let go of the last spider late, so that the eye drops onto the edge of the ledge.
    {"Level15LateLetGo", 15,
     "wait 20; press 252 58; wait 2; release; wait 31; press 110 70; wait 2; release; "
     "wait 55; press 165 305; wait 2; release; wait 45; press 225 285; wait 2; release; "
     "wait 45; press 372 268; wait 2; release; wait 25; press 484 238; wait 2; release"},
};

/// A script of commands parted by semicolons.
playtest::Script parseLine(std::string line) {
    std::replace(line.begin(), line.end(), ';', '\n');
    return playtest::parseScript(line);
}

class NearMissTest : public testing::TestWithParam<NearMiss> {
protected:
    // The eye's way home, and the monster's delight until the panel is due.
    static constexpr int kFramesToBeHome = 30 * 7;

    NearMissTest() {
        Store::open("levvv6")->data()["lev_" + std::to_string(GetParam().level - 1) + "_unlocked"] = true;
    }

    Course course{{640, 512}};
};

TEST_P(NearMissTest, TheEyeIsTakenAtOnce) {
    course.player.level(GetParam().level);
    course.player.play(parseLine(GetParam().script));
    course.player.wait(kFramesToBeHome);
    EXPECT_EQ(course.run.traced("analytics: end level"), 1);
}

INSTANTIATE_TEST_SUITE_P(Each, NearMissTest, testing::ValuesIn(kNearMisses),
                         [](const testing::TestParamInfo<NearMiss>& info) { return info.param.name; });

class OffSideTest : public testing::TestWithParam<platform::Size> {
protected:
    OffSideTest() { Store::open("levvv6")->data()["lev_27_unlocked"] = true; }

    Course course{GetParam()};
};

// Let the hammer fall before the eye is on the tee, and it knocks the eye over the monster's head onto the
// ground that runs on past the left of the screen, where it comes to rest.
TEST_P(OffSideTest, AnEyeKnockedOffTheLeftOfLevel28IsLost) {
    course.player.level(28);
    course.player.play(
        parseLine("wait 30; press 120 227; wait 2; release; wait 3; press 193 267; wait 2; release; "
                  "wait 3; press 55 138; wait 2; release; wait 93; press 353 40; wait 2; release"));
    course.player.wait(30 * 20);
    EXPECT_EQ(course.levelsBuilt(), 2);
    EXPECT_EQ(course.run.traced("analytics: end level"), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, OffSideTest,
                         testing::Values(platform::Size{1024, 768}, platform::Size{1280, 720}),
                         [](const testing::TestParamInfo<platform::Size>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
