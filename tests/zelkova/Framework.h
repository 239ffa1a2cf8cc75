/*
 * Provides the fixture and test art shared by the test files beside it. The fixture starts a run,
 * sets the statics of ZelG, puts a display on the application's stage and a Zelkova root with an
 * empty state on that display. Its helpers bake a symbol into the cache, wrap it in an actor or
 * button and add it to the group, after which running frames updates it and a screenshot shows it.
 * Tests therefore depend on the exact sizes and key frames of the art.
 */
#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/classic/Pixels.h"
#include "platform/classic/Stage.h"
#include "platform/classic/SymbolLibrary.h"
#include "platform/gpu/Display.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/DeviceInput.h"
#include "support/TestRun.h"
#include "zelkova/ZelActor.h"
#include "zelkova/ZelButton.h"
#include "zelkova/ZelG.h"
#include "zelkova/Zelkova.h"

namespace zelkova {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

// The colours are opaque ARGB, with alpha in the top byte, so they can be compared directly with
// the pixels of a screenshot.
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kGreen = 0xFF00FF00;
constexpr std::uint32_t kBlue = 0xFF0000FF;

/// Squares of 20 by 20 around their point, in the shapes that the tests need.
inline platform::classic::SymbolLibrary testArt() {
    // The Slider's linear key puts its square at 0, 10, 20, 30 and 40 over five frames, and Blink
    // drops its square after the first of two. Expected offsets, widths and frame strings in the
    // tests follow from these numbers, so a change here moves them too.
    static constexpr std::array<platform::EmbeddedFile, 2> files{{
        {"squares.svg",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" viewBox="-10 -10 20 20">
            <rect id="red" x="-10" y="-10" width="20" height="20" fill="#f00"/>
            <rect id="green" x="-10" y="-10" width="20" height="20" fill="#0f0"/>
            <rect id="blue" x="-10" y="-10" width="20" height="20" fill="#00f"/></svg>)"},
        {"squares.timeline", R"(
symbol Square
  place squares.svg#red
symbol Slider frames=5
  place squares.svg#green
    key 5 x=40 ease=linear
symbol Carrier frames=3
  place Slider
symbol Blink frames=2
  place squares.svg#red to=1
symbol Wide
  place squares.svg#blue size=150x50
symbol Button frames=3
  place squares.svg#red size=100x40
    key 2 show=squares.svg#green
    key 3 show=squares.svg#blue
symbol Switch frames=2
  place squares.svg#red
    key 2 show=squares.svg#blue
)"},
    }};
    return platform::classic::SymbolLibrary::fromFiles(files);
}

// Turns the outcome into text, so that a test can compare a message or check for success with "no
// error". Something thrown that is not a std::exception passes through.
template <class Call>
std::string errorOf(Call call) {
    try {
        call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no error";
}

/// The framework running an empty state on a display that fills the screen, set up as a game does it.
class Framework : public testing::Test {
protected:
    explicit Framework(platform::Size screen = {640, 480}) : run({.screenSize = screen}) {
        ZelG::nativeStage = &app.stage();
        // This is half of what is left beside a 4:3 picture: 0 for 640 by 480, and (1280 - 640) /
        // 2 = 320 for 1280 by 480.
        ZelG::shiftX = (screen.width - screen.height * 4 / 3) / 2;
        ZelG::scale = screen.height / 480.0;
        ZelG::log = [this](const ZelValue& message, const ZelLogLevel&) {
            logged.push_back(message.toString());
        };
        // Multiplying by 1.0 makes the sizes doubles, as the braces allow no narrowing conversion.
        display =
            platform::gpu::Display::create([] { return std::make_shared<platform::gpu::Sprite>(); },
                                           app.stage(), {0, 0, 1.0 * screen.width, 1.0 * screen.height});
        display->start();
        root = std::make_shared<Zelkova>([] { return std::make_shared<ZelState>(); }, 30);
        display->stage().addChild(root);
        // The state is asked for its group once the root is on the display's stage. The group's
        // canvas then goes in at index 0, beneath what the state holds already.
        group = root->state()->defGroup;
        root->state()->addChildAt(group->canvas, 0);
        // The starting value is 0.75. With 1, a clip advances one frame per display frame, which
        // the expected frame numbers count on.
        ZelG::timeScale = 1;
    }

    void frames(int count = 1) { app.runFrames(count); }
    // Takes the picture without running a frame, so a change shows here only if it needs no
    // update.
    std::uint32_t pixelAt(int x, int y) { return app.screenshot().pixel(x, y); }

    /// Bakes the symbol into the cache.
    std::shared_ptr<ZelAnimation> bake(const std::string& symbol) {
        auto animation = std::make_shared<ZelAnimation>(symbol);
        animation->makeFromMovieClip(*art.create(symbol));
        // The name given to the constructor is the key in the cache, and callers work with what
        // toCache returns.
        return ZelAnimation::toCache(animation);
    }

    std::shared_ptr<ZelActor> addActor(const std::string& symbol, double x = 0, double y = 0) {
        auto actor = group->add(std::make_shared<ZelActor>());
        actor->addAnimation(bake(symbol));
        // The position is in design units, which reset multiplies by ZelG::scale.
        actor->reset(x, y);
        return actor;
    }

    std::shared_ptr<ZelButton> addButton(const std::string& symbol, double x, double y) {
        // The button is made from a cached name, so the symbol has to be baked first; baking it
        // within the argument settles that order.
        auto button = group->add(ZelButton::makeButton(bake(symbol)->name));
        button->reset(x, y);
        return button;
    }

    // Members are built in this order and destroyed in reverse. The log lines outlive the run
    // whose log writes to them, the application can be asked for only once the run exists, and the
    // group, root and display go before the run does.
    Lines logged;
    support::TestRun run;
    platform::Application& app = platform::Application::current();
    platform::DeviceInput& input = app.input();
    platform::classic::SymbolLibrary art = testArt();
    std::shared_ptr<platform::gpu::Display> display;
    std::shared_ptr<Zelkova> root;
    std::shared_ptr<ZelEntity> group;
};

}  // namespace zelkova
