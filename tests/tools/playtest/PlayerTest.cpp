/*
 * Plays short scripts on a real application and checks how long they take, how they fail and where
 * their input lands. The fixture traces a line in every frame, and the player searches the same
 * lines that the run collects, so a script can wait for a given frame.
 */
#include <stdexcept>
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "platform/classic/Pixels.h"
#include "platform/classic/Stage.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Value.h"
#include "platform/storage/Files.h"
#include "platform/storage/Store.h"
#include "playtest/Player.h"
#include "support/TestRun.h"

namespace playtest {
namespace {

using platform::Application;
using platform::Point;
using platform::Size;

class PlayerTest : public testing::Test {
protected:
    PlayerTest() {
        _app.stage().addEventListener(platform::classic::Stage::kEnterFrame, [this] {
            // The current frame is not in the count yet, hence the 1. The full stop keeps "frame
            // 5." from matching frame 50.
            platform::trace("frame " + std::to_string(_app.frameCount() + 1) + '.');
        });
    }

    void play(const std::string& script) { _player.play(parseScript(script)); }

    // Must stay the first member: the application and the trace lines that the next two refer to
    // come with it.
    support::TestRun _run;
    Application& _app = Application::current();
    Player _player{_run.traceLines()};
};

TEST_F(PlayerTest, TakesTimeOnlyToWait) {
    // Only the waits add frames: 3 + 0 + 4 = 7.
    play("press 1 1\nrelease\nkey A\ntype abc\nwait 3\ndeactivate\nactivate\nwait 0\nmove 2 2\nwait 4");
    EXPECT_EQ(_app.frameCount(), 7);
}

TEST_F(PlayerTest, WaitsOnlyForANewLineAndGivesUpAfterAMinute) {
    play("until frame 5.\nwait 2");
    EXPECT_EQ(_app.frameCount(), 7);
    // "frame 7." is in the trace already, but from before, so it does not count.
    EXPECT_THAT([&] { play("wait 1\nuntil frame 7."); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("line 2: ")));
    EXPECT_EQ(platform::milliseconds() / 1000, 60);
}

TEST_F(PlayerTest, FindsALineThatItsOwnInputCaused) {
    _app.stage().addEventListener(platform::classic::Stage::kDeactivate, [] { platform::trace("paused"); });
    // The line is traced while `deactivate` is performed, before `until` begins, and is still
    // found without another frame.
    play("wait 1\ndeactivate\nuntil paused");
    EXPECT_EQ(_app.frameCount(), 1);
}

TEST_F(PlayerTest, EndsWithoutFailingWhenTheAppExits) {
    _app.stage().addEventListener(platform::classic::Stage::kEnterFrame, [this] { _app.exit(); });
    // The shot would throw if it were reached, so this also shows that the exit ends the script.
    play("until never\nshot /no/such/folder.png");
    EXPECT_TRUE(_player.hasAppExited());
}

TEST_F(PlayerTest, SavesTheScreenOrFails) {
    const std::string path = _run.storageFolder() + "/shot.png";
    play("shot " + path);
    // No screen size is set here, so this is the default width.
    EXPECT_EQ(platform::classic::Pixels::decode(platform::readFile(path)).width(), 1280);
    EXPECT_THROW(play("shot /no/such/folder.png"), std::runtime_error);
}

TEST_F(PlayerTest, FitsDesignUnitsIntoTheScreenAsTheGameDoes) {
    // The scale is the smaller of width / 640 and height / 480, with x centred and y from the top.
    // For 1920 by 1080 it is 2.25: 960 + (100 - 320) * 2.25 = 465, and 200 * 2.25 = 450. In the
    // last case 180.5 becomes 180.
    const std::pair<Size, Point> cases[] = {
        {{1920, 1080}, {465, 450}}, {{1280, 1024}, {200, 400}}, {{801, 480}, {180, 200}}};
    for (const auto& [screen, expected] : cases) {
        _app.setWindowSize(screen);
        play("press 100 200\nwait 1\nrelease");
        EXPECT_EQ((Point{_app.stage().mouseX(), _app.stage().mouseY()}), expected) << screen.width;
    }
}

TEST_F(PlayerTest, ALevelThatTheSaveKeepsLockedFailsSayingSo) {
    platform::trace("analytics: begin game");
    const std::pair<platform::Value, const char*> cases[] = {
        {false, "line 1: level 25 is locked in this save"},
        {true, "line 1: no trace line contained 'analytics: begin level 25' within 60 s"},
        {platform::Value(), "line 1: no trace line contained 'analytics: begin level 25' within 60 s"},
    };
    // Level 25 is stored under index 24. Only a stored false counts as locked; with true or an
    // empty value the player waits its 60 s, as no game runs here to begin the level.
    for (const auto& [unlocked, message] : cases) {
        platform::Store::open("levvv6")->data()["lev_24_unlocked"] = unlocked;
        EXPECT_THAT([&] { play("level 25"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StrEq(message)));
    }
}

}  // namespace
}  // namespace playtest
