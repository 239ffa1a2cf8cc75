/*
 * Feeds mouse, key and activation input to an Application by hand and checks the order in which
 * its stage hears of it. The fixture's listeners write the events and the frames into one list, so
 * a single comparison shows which side of a frame an event fell on. Input goes in through
 * DeviceInput, and runFrames() then lets frames pass, which brings out what was held back for
 * them.
 */
#include <csignal>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/classic/MouseEvent.h"
#include "platform/classic/Stage.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/DeviceInput.h"
#include "platform/runtime/Signals.h"
#include "support/TestRun.h"

namespace platform {
namespace {

using classic::KeyboardEvent;
using classic::MouseEvent;
using testing::ElementsAre;

// The order of the members matters: the run comes before the references into its application, and
// _heard comes before the run, so it still exists while the run is taken down. The constructor's
// body follows them all and can use _app.
class DeviceInputTest : public testing::Test {
protected:
    DeviceInputTest() {
        const auto note = [this](const Event& event) { _heard.push_back(event.type()); };
        const auto noteKey = [this](const KeyboardEvent& key) {
            // Other keys are noted by number, so 'A' reads as 65.
            const bool isBack = key.keyCode() == classic::key::kBack;
            _heard.push_back(key.type() + ' ' + (isBack ? "back" : std::to_string(key.keyCode())));
        };
        classic::Stage& stage = _app.stage();
        for (const auto type :
             {classic::Stage::kEnterFrame, classic::Stage::kActivate, classic::Stage::kDeactivate})
            stage.addEventListener(type, note);
        for (const auto type : {MouseEvent::kMouseDown, MouseEvent::kMouseUp})
            stage.addEventListener(type, note);
        for (const auto type : {KeyboardEvent::kKeyDown, KeyboardEvent::kKeyUp})
            stage.addEventListener(type, noteKey);
    }

    // Gives false while the loop has not been told to exit, and also for an exit code other than
    // 0.
    bool hasExited() { return _run.runtime().loop().exitCode() == 0; }

    std::vector<std::string> _heard;
    support::TestRun _run;
    Application& _app = Application::current();
    DeviceInput& _input = _app.input();
};

TEST_F(DeviceInputTest, ShowsEachClickShorterThanAFrameToOneFrameWhereItWasMade) {
    // Both clicks are made before any frame, so the second has to wait until a frame has seen the
    // first.
    for (const double x : {10, 20}) {
        _input.press({x, 5});
        _input.release();
    }
    std::vector<double> positions;
    // Read within the frame, since the second click has moved the pointer to 20 by the end.
    _app.stage().addEventListener(classic::Stage::kEnterFrame,
                                  [&] { positions.push_back(_app.stage().mouseX()); });
    _app.runFrames(2);
    EXPECT_THAT(_heard,
                ElementsAre("mouseDown", "enterFrame", "mouseUp", "mouseDown", "enterFrame", "mouseUp"));
    EXPECT_THAT(positions, ElementsAre(10, 20));
}

TEST_F(DeviceInputTest, ReleasesAtOnceWhatAFrameHasSeen) {
    _input.press({10, 5});
    _input.pressKey({'A'});
    _app.runFrames(1);
    // No frame follows, so both releases have to be heard at once.
    _input.release();
    _input.releaseKey('A');
    EXPECT_THAT(_heard, ElementsAre("mouseDown", "keyDown 65", "enterFrame", "mouseUp", "keyUp 65"));
}

TEST_F(DeviceInputTest, HoldsAShortKeyStrokeForAFrameUnlessTheKeyIsStruckAgain) {
    // The second stroke pushes out the release held for the first, so both strokes fall before the
    // one frame; the second release then waits for it.
    for (int i = 0; i < 2; ++i) {
        _input.pressKey({'A'});
        _input.releaseKey('A');
    }
    _app.runFrames(1);
    EXPECT_THAT(_heard, ElementsAre("keyDown 65", "keyUp 65", "keyDown 65", "enterFrame", "keyUp 65"));
}

TEST_F(DeviceInputTest, MakesOneBackAndOneKeyOfAHeldEscape) {
    int backs = 0;
    // The application hears the key before the stage does, so stopping it here keeps "keyDown
    // back" out of the list, and preventing its default keeps the app running.
    _app.addEventListener(KeyboardEvent::kKeyDown, [&](KeyboardEvent& key) {
        if (key.keyCode() != classic::key::kBack) return;
        ++backs;
        key.preventDefault();
        key.stopPropagation();
    });
    // Three presses without a release are what a held key sends; the repeats must add neither a
    // back nor a key.
    for (int i = 0; i < 3; ++i) _input.pressKey({classic::key::kEscape});
    EXPECT_EQ(backs, 1);
    EXPECT_THAT(_heard, ElementsAre("keyUp back", "keyDown 27"));
    EXPECT_FALSE(hasExited());
}

TEST_F(DeviceInputTest, LeavesTheAppOnABackKeyThatNobodyTakes) {
    _input.back();
    EXPECT_THAT(_heard, ElementsAre("keyDown back", "keyUp back"));
    EXPECT_TRUE(hasExited());
}

TEST_F(DeviceInputTest, LetsGoOfEverythingOnLosingTheForegroundAndReportsOnlyChanges) {
    _input.press({10, 5});
    _input.pressKey({'A'});
    _app.runFrames(1);
    // Drops the press and the frame, leaving what the changes below bring.
    _heard.clear();
    // The app starts out active, so the first true and the second false change nothing. What is
    // held is let go before "deactivate" is sent.
    for (const bool isActive : {true, false, false, true}) _input.setActive(isActive);
    EXPECT_THAT(_heard, ElementsAre("mouseUp", "keyUp 65", "deactivate", "activate"));
}

TEST_F(DeviceInputTest, DeactivatesAndThenExitsOnASignal) {
    closeOnSignals();
    std::raise(SIGTERM);
    // Five frames are asked for but none is heard: the signal is acted on before the first.
    _app.runFrames(5);
    EXPECT_THAT(_heard, ElementsAre("deactivate"));
    EXPECT_TRUE(hasExited());
    // Signal handlers belong to the whole process, so the defaults are put back for whatever runs
    // next.
    for (const int number : {SIGINT, SIGTERM}) std::signal(number, SIG_DFL);
}

TEST(Pointer, FollowsAMouseButOnlyAFingerThatIsDown) {
    for (const auto pointer : {RuntimeOptions::Pointer::touch, RuntimeOptions::Pointer::mouse}) {
        const support::TestRun run({.pointer = pointer});
        Application& app = Application::current();
        // Nothing is pressed yet: a mouse moves the pointer all the same, a finger does not. After
        // the press both follow.
        app.input().move({10, 5});
        EXPECT_EQ(app.stage().mouseX(), pointer == RuntimeOptions::Pointer::mouse ? 10 : 0);
        app.input().press({20, 5});
        app.input().move({30, 5});
        EXPECT_EQ(app.stage().mouseX(), 30);
    }
}

}  // namespace
}  // namespace platform
