/*
 * Checks how a gpu Display lives inside an application: when its root appears, when its frames,
 * delays and keys run, and what remains once it is dropped or its module stops. The fixture starts
 * a test run and makes displays on the application's classic stage. Time passes only through
 * runFrames(), so frame numbers can be compared exactly.
 */
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include <gmock/gmock.h>

#include "platform/classic/Stage.h"
#include "platform/gpu/Display.h"
#include "platform/gpu/Image.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Screen.h"
#include "support/TestRun.h"

namespace platform::gpu {
namespace {

using testing::ElementsAre;

class GpuDisplay : public testing::Test {
protected:
    std::shared_ptr<Display> makeDisplay() {
        return Display::create([] { return std::make_shared<Sprite>(); }, _app.stage(), {0, 0, 640, 480});
    }

    // Must come before _app, since members are initialised in order and the application is looked
    // up once the run exists.
    support::TestRun _run;
    Application& _app = Application::current();
};

TEST_F(GpuDisplay, MakesItsRootAfterTheCallAndHasFramesOnlyWhileStarted) {
    const auto display = makeDisplay();
    std::vector<int> rates;
    display->addEventListener(Display::kRootCreated, [&] {
        display->root()->addEventListener(EnterFrameEvent::kEnterFrame, [&](const EnterFrameEvent& frame) {
            rates.push_back(static_cast<int>(1 / frame.passedTime()));
        });
    });
    EXPECT_EQ(display->root(), nullptr);
    _app.runFrames(2);
    EXPECT_THAT(rates, ElementsAre());

    display->start();
    _app.runFrames(2);
    display->stop();
    _app.runFrames(50);
    display->start();
    _app.runFrames(1);
    // Two frames before the stop and one after it. The last still reports a thirtieth of a second,
    // so the 50 frames spent stopped are not counted as passed time.
    EXPECT_THAT(rates, ElementsAre(30, 30, 30));
}

TEST_F(GpuDisplay, CountsDelaysInItsOwnTime) {
    const auto display = makeDisplay();
    std::vector<std::uint64_t> frames;
    const auto note = [&] { frames.push_back(_app.frameCount()); };
    display->delayCall(note, 0.5);
    display->delayCall([&] { display->delayCall(note, 0); }, 0.1);

    _app.runFrames(100);
    display->start();
    _app.runFrames(100);
    // Nothing counts down in the first 100 frames. At 30 frames a second, 0.5 s is 15 frames,
    // giving 115; 0.1 s is 3 frames, and the delay of 0 made there runs one frame later, at 104.
    EXPECT_THAT(frames, ElementsAre(104, 115));
}

TEST_F(GpuDisplay, PassesKeysToItsStageOnlyWhileStarted) {
    const auto display = makeDisplay();
    std::vector<int> codes;
    display->stage().addEventListener(
        classic::KeyboardEvent::kKeyDown,
        [&](const classic::KeyboardEvent& key) { codes.push_back(key.keyCode()); });
    _app.input().pressKey({'A'});
    display->start();
    _app.input().pressKey({'B'});
    EXPECT_THAT(codes, ElementsAre('B'));
}

TEST_F(GpuDisplay, MayBeDroppedInItsOwnFrame) {
    auto display = makeDisplay();
    display->start();
    // Resets the test's own pointer while the display's stage is still dispatching the event; the
    // second frame then runs without the display.
    display->stage().addEventListener(EnterFrameEvent::kEnterFrame, [&] { display.reset(); });
    _app.runFrames(2);
    EXPECT_THROW(Display::current(), std::logic_error);
    EXPECT_EQ(_app.stage().numChildren(), 0);
}

TEST_F(GpuDisplay, GoesWithTheModuleThatMadeIt) {
    Domain module(&_run.runtime().rootDomain());
    std::shared_ptr<Display> display;
    int frames = 0;
    {
        const Domain::Scope scope(module);
        display = makeDisplay();
        display->start();
        display->stage().addChild(std::make_shared<Image>(Texture::fromPixels({4, 4, 0xFFFFFFFF})));
        display->stage().addEventListener(EnterFrameEvent::kEnterFrame, [&] {
            if (++frames == 2) module.stop();
        });
    }
    _app.runFrames(1);
    EXPECT_EQ(_app.screen().collectQuads().size(), 1);
    // Held weakly, so that the test does not keep the root alive itself.
    const std::weak_ptr root = display->root();

    _app.runFrames(3);
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(_app.screen().collectQuads().size(), 0);
    EXPECT_EQ(_app.stage().numChildren(), 0);

    // The test still holds the display at this point, so the root has to go because the module
    // releases it, not because the last pointer to the display is dropped.
    module.release();
    EXPECT_TRUE(root.expired());
    EXPECT_THROW(Display::current(), std::logic_error);
}

}  // namespace
}  // namespace platform::gpu
