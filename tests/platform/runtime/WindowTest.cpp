/*
 * Checks the screen of an application, first without any video and then with real SDL windows
 * drawn off screen. The RealWindow fixture pushes SDL events as a desktop would and runs one frame
 * after each, so that the application takes them in. Results are read from the stage's pointer,
 * from screenshots and from the loop's exit code.
 */
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/classic/Stage.h"
#include "platform/gpu/Display.h"
#include "platform/gpu/Image.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Screen.h"
#include "platform/runtime/UtilityWindow.h"
#include "support/TestRun.h"

namespace platform {
namespace {

constexpr std::uint32_t kRed = 0xFFFF0000;

std::shared_ptr<gpu::Display> showRedBlock(Application& app) {
    // The block fills the pixels from 0 to 9 both ways in the top left corner, unless the display
    // is moved or scaled.
    auto display =
        gpu::Display::create([] { return std::make_shared<gpu::Sprite>(); }, app.stage(), {0, 0, 200, 100});
    display->stage().addChild(std::make_shared<gpu::Image>(gpu::Texture::fromPixels({10, 10, kRed})));
    return display;
}

TEST(VirtualScreen, StartsNoVideoUntilAScreenshotIsAskedFor) {
    const support::TestRun run({.offersSecondWindow = true});
    Application& app = Application::current();
    const auto display = showRedBlock(app);
    UtilityWindow console("Console", {100, 100});
    console.activate();
    app.setWindowSize({300, 200});
    app.runFrames(10);
    // Neither a display, a second window, a new size nor ten frames may have started SDL's video.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0);

    const classic::Pixels shot = app.screenshot();
    EXPECT_EQ(shot.rect(), (classic::PixelRect{0, 0, 300, 200}));
    EXPECT_EQ(app.stage().stageSize(), (Size{300, 200}));
    // The last pixel of the block's corner.
    EXPECT_EQ(shot.pixel(9, 9), kRed);
}

/// A run on the real clock whose windows are off screen, and which is sent the events of a desktop.
class RealWindow : public testing::Test {
protected:
    static RuntimeOptions realOptions() {
        // SDL reads this when its video starts, so it is set while the options are made, before
        // there is a run.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        return {.clock = Clock::Kind::real, .screenSize = {200, 100}};
    }

    static SDL_Window* newestWindow() {
        constexpr Uint32 kHighestId = 100;
        // SDL counts window ids upwards, so the first hit from the top is the newest window. One
        // with an id above 100 would be missed.
        for (Uint32 id = kHighestId; id > 0; --id) {
            if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
        }
        return nullptr;
    }

    void send(SDL_Event event) {
        // SDL copies the event into its queue, where it stays until the frame below.
        SDL_PushEvent(&event);
        _app.runFrames(1);
    }

    void press(SDL_Window* window, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        send({.button = {.type = SDL_MOUSEBUTTONDOWN,
                         .windowID = SDL_GetWindowID(window),
                         .button = button,
                         .state = SDL_PRESSED,
                         .x = x,
                         .y = y}});
    }

    void close(SDL_Window* window) {
        send({.window = {.type = SDL_WINDOWEVENT,
                         .windowID = SDL_GetWindowID(window),
                         .event = SDL_WINDOWEVENT_CLOSE}});
    }

    bool hasExited() { return _run.runtime().loop().exitCode() == 0; }

    // These build on each other in this order: the run needs its options, and the window can be
    // found only once the application has opened it.
    support::TestRun _run{realOptions()};
    Application& _app = Application::current();
    SDL_Window* _window = newestWindow();
};

TEST_F(RealWindow, KeepsItsScreenAndLinesUpThePointerWhenResized) {
    const auto display = showRedBlock(_app);
    _app.runFrames(1);
    const classic::Pixels before = _app.screenshot();

    // The screen of 200 by 100 doubles to 400 by 200 and leaves a bar of 100 above and below. The
    // press at 100, 140 is therefore at 100 / 2 = 50 and (140 - 100) / 2 = 20 on the stage.
    SDL_SetWindowSize(_window, 400, 400);
    press(_window, 100, 140);
    EXPECT_EQ(_app.stage().mouseX(), 50);
    EXPECT_EQ(_app.stage().mouseY(), 20);
    EXPECT_EQ(_app.fullScreenSize(), (Size{200, 100}));
    EXPECT_TRUE(_app.screenshot() == before);
}

TEST_F(RealWindow, ShowsTheSamePictureAfterTheDeviceWasLost) {
    const auto display = showRedBlock(_app);
    // A shape on the classic stage beside the gpu block, so that both kinds of drawing have to
    // survive.
    _app.stage().graphics().beginFill(0x00FF00);
    _app.stage().graphics().drawRect(20, 20, 10, 10);
    _app.stage().graphics().endFill();
    _app.runFrames(1);

    // With this event SDL tells that the textures are lost and have to be made again.
    send({.type = SDL_RENDER_DEVICE_RESET});
    const classic::Pixels shot = _app.screenshot();
    EXPECT_EQ(shot.pixel(5, 5), kRed);
    EXPECT_EQ(shot.pixel(25, 25), 0xFF00FF00);
}

TEST_F(RealWindow, TakesTheMousesBackButtonForTheBackKey) {
    press(_window, 0, 0, SDL_BUTTON_X1);
    // No listener takes the back key, so it ends the application.
    EXPECT_TRUE(hasExited());
}

TEST_F(RealWindow, GivesASecondWindowItsOwnInputAndEndsOnlyWithTheFirst) {
    UtilityWindow console("Console", {100, 100});
    console.activate();
    // The newest window is now the console's; _window was looked up before it opened and still
    // means the first.
    press(newestWindow(), 30, 40);
    EXPECT_EQ(console.stage().mouseX(), 30);
    EXPECT_EQ(_app.stage().mouseX(), 0);

    std::string heard;
    for (const auto type : {classic::Stage::kActivate, classic::Stage::kDeactivate})
        _app.stage().addEventListener(type, [&](const Event& event) { heard += event.type(); });
    // Closing the second window must neither end the application nor send its stage anything, so
    // the one "deactivate" comes from closing the first.
    close(newestWindow());
    EXPECT_FALSE(hasExited());
    close(_window);
    EXPECT_TRUE(hasExited());
    EXPECT_EQ(heard, "deactivate");
}

}  // namespace
}  // namespace platform
