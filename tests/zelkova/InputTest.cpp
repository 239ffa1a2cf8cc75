/*
 * Drives the mouse and keyboard with scripted input and checks what the game reads from frame to
 * frame. Two tests feed a ZelMouse directly through its handlers and update; the others send
 * device input through the fixture and step the game, so their results also depend on when the
 * device delivers it. Pressed and released states are read after a frame step, because that is
 * when the events since the last frame become one state.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Framework.h"
#include "platform/gpu/EnterFrameEvent.h"
#include "zelkova/ZelKeyboard.h"
#include "zelkova/ZelMouse.h"

namespace zelkova {
namespace {

using platform::classic::MouseEvent;
using platform::gpu::EnterFrameEvent;
using Input = Framework;

TEST_F(Input, FoldsTheEventsBetweenTwoFramesIntoOneState) {
    // "v" is a press, "^" a release, "." a frame. A frame reads Pressed, Held, Released or "-".
    const std::pair<std::string, std::string> cases[] = {
        {"v...^..", "PHHR-"}, {"v^..", "R-"}, {"v..^v..", "PHPH"}, {"^.v.v.", "-PH"}};
    // In "v^.." both events come before the first frame, so the press is lost and the frame reads
    // R. In "v..^v.." a release and a new press share a frame and read P again, while a second "v"
    // on a button already down, as in the last case, stays H. A fresh mouse for each case keeps
    // state from leaking into the next.
    for (const auto& [events, expected] : cases) {
        ZelMouse mouse;
        std::string read;
        for (const char event : events) {
            if (event == 'v') mouse.mouseDownHandler(MouseEvent(MouseEvent::kMouseDown));
            if (event == '^') mouse.mouseUpHandler(MouseEvent(MouseEvent::kMouseUp));
            if (event != '.') continue;
            mouse.update(0, 0);
            read += mouse.isPressed() ? 'P' : mouse.isDown() ? 'H' : mouse.isReleased() ? 'R' : '-';
        }
        EXPECT_EQ(read, expected) << events;
    }
}

TEST_F(Input, ReadsEveryPressForAFrameHoweverSoonItFollowsARelease) {
    // As above, from the device, which holds a release back until a frame has seen its press.
    const std::pair<std::string, std::string> cases[] = {
        {"v^..", "PR"}, {"v.^v..^.", "PPHR"}, {"v.^v^..", "PPR"}, {"v^v...^.", "PPHR"}};
    std::string read;
    // Read within the frame, after its step: at its end the device delivers what it held back.
    root->addEventListener(EnterFrameEvent::kEnterFrame, [&read](const EnterFrameEvent&) {
        const ZelMouse& mouse = *ZelG::mouse;
        read += mouse.isPressed() ? 'P' : mouse.isDown() ? 'H' : mouse.isReleased() ? 'R' : '-';
    });
    // The cases share the game's one mouse, so each string ends with a frame after its release;
    // otherwise the next "v" would not read as a new press. In "v^v...^." the release and second
    // press wait until the first frame is over, which gives P twice before H.
    for (const auto& [events, expected] : cases) {
        read.clear();
        for (const char event : events) {
            if (event == 'v') input.press({20, 20});
            if (event == '^') input.release();
            if (event == '.') frames();
        }
        EXPECT_EQ(read, expected) << events;
    }

    input.pressKey({48});
    frames();
    input.releaseKey(48);
    input.pressKey({48});
    frames();
    EXPECT_TRUE(ZelG::keys->isPressed("ZERO")) << "a key likewise";
}

TEST_F(Input, StartsASwipeWithoutLengthAndEndsItTwoFramesAfterThePointerStops) {
    ZelG::shiftX = 10;
    ZelMouse mouse;
    std::vector<std::pair<int, double>> read;
    // Positions have shiftX taken off, so 50 is kept as 40. The front entry trails by two updates:
    // at the first 330 it is 300, from x 310. On the jump to 300 it is 290 at once instead of 40,
    // so the swipe starts with no length. The slider falls to -1 when the front has caught up, as
    // at the last 330, where both are 320; 50.9 after 50 still counts as standing still.
    for (const double x : {50.0, 50.0, 50.9, 300.0, 310.0, 320.0, 330.0, 330.0, 330.0}) {
        mouse.update(x, 0);
        read.emplace_back(mouse.slider, mouse.lastPositions.front().x);
    }
    const decltype(read) expected{{0, 0},   {0, 0},   {-1, 40}, {0, 290}, {0, 290},
                                  {0, 290}, {0, 300}, {0, 310}, {-1, 320}};
    EXPECT_EQ(read, expected);
}

TEST_F(Input, ReadsAWheelTurnForTwoFrames) {
    input.turnWheel(-3);
    frames(2);
    EXPECT_TRUE(ZelG::mouse->isWheelDown());
    frames();
    EXPECT_FALSE(ZelG::mouse->isWheelDown());
}

TEST_F(Input, LeavesAPressToWhatLiesOverTheGame) {
    const auto cover = std::make_shared<platform::classic::Sprite>();
    cover->graphics().beginFill(0);
    cover->graphics().drawRect(0, 0, 50, 50);
    app.stage().addChild(cover);
    input.press({20, 20});
    frames();
    EXPECT_FALSE(ZelG::mouse->isDown());
}

TEST_F(Input, DrawsACursorAtThePointerThatButtonsChange) {
    ZelG::shiftX = 40;
    ZelG::mouse->makeCursor(bake("Square")->name, 0, 50);
    ZelG::mouse->makeCursor(bake("Slider")->name, 0, 50);
    addButton("Button", 100, 100)->downCursorAnim = "Slider";
    input.press({300, 300});
    frames();
    EXPECT_EQ(pixelAt(300, 350), kRed);
    // The button is still held during this move. Design x 100 plus the shift of 40 puts the game's
    // button at screen x 140, and the cursor's pixel is read 50 below the pointer, the offset
    // given to makeCursor.
    input.move({140, 100});
    frames();
    EXPECT_EQ(pixelAt(140, 150), kGreen);
    ZelG::mouse->hide();
    frames();
    EXPECT_NE(pixelAt(140, 150), kGreen);
}

TEST_F(Input, ReportsKeysByNameAndRunsTheirFunctionsAtEachRepeat) {
    ZelKeyboard& keys = *ZelG::keys;
    int calls = 0;
    const ZelListener count([&] { ++calls; });
    keys.registerFunction("ZERO", count);
    // Codes 0, 300 and -1 must not run the function: the final count of 2 comes from this 48 and
    // from the one repeat sent before unregistering.
    for (const int code : {48, 0, 300, -1}) input.pressKey({code});
    EXPECT_TRUE(keys.ZERO && keys.isDown("ZERO"));
    frames();
    EXPECT_TRUE(keys.isPressed("0") && keys.isPressed("ZERO") && keys.isPressedAny());

    input.pressKey({48});
    keys.unregisterFunction(count);
    input.pressKey({48});
    frames();
    // The key was not let go in between, so its repeats are no new press.
    EXPECT_FALSE(keys.isPressedAny());
    EXPECT_EQ(calls, 2);

    input.releaseKey(48);
    frames();
    EXPECT_TRUE(keys.isReleased("ZERO") && !keys.ZERO);
    EXPECT_FALSE(keys.isDown("F13"));
    EXPECT_THROW(keys.isPressed("ESCAPE"), std::invalid_argument);
}

}  // namespace
}  // namespace zelkova
