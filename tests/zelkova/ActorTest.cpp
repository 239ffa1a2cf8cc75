/*
 * Plays baked clips on actors and masks frame by frame and compares what is shown: frame numbers,
 * completion events, clip positions and screen pixels. The tests take an actor that the fixture
 * has put into the running group, so its steps come from running display frames and not from
 * direct update calls.
 */
#include <memory>
#include <string>
#include <utility>

#include "Framework.h"
#include "zelkova/ZelCamera.h"
#include "zelkova/ZelMask.h"

namespace zelkova {
namespace {

using Actor = Framework;

TEST_F(Actor, ShowsItsFramesAndCompletesAtEachEnd) {
    struct Case {
        const char* symbol;
        bool repeat;
        bool reverse;
        double timeScale;
        std::string shown;  // "!" marks a completion
    };
    // The digits are frame numbers from 1. A Slider completes on reaching 5, so the mark stands
    // before that digit. The two ends share one point of the loop: at full speed the step after 5
    // shows 2, while at half speed 5 is followed by 1 and then 2.
    const Case cases[] = {
        {"Slider", true, false, 1, "234!5234!523"},  {"Slider", false, false, 1, "234!5555555"},
        {"Slider", true, false, 0.5, "1223344!512"}, {"Slider", true, true, 1, "432!1432!143"},
        {"Square", false, false, 1, "!1111111111"},
    };
    for (const Case& c : cases) {
        const auto actor = addActor(c.symbol);
        actor->repeat = c.repeat;
        actor->reverse = c.reverse;
        ZelG::timeScale = c.timeScale;
        std::string shown;
        actor->eventComplete.add([&](ZelActor&) { shown += '!'; });
        actor->play();
        for (int count = 0; count < 10; ++count) {
            frames();
            shown += std::to_string(actor->_curAnim->movieClip->currentFrame() + 1);
        }
        actor->destroy();
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(Actor, GoesToTheNearestFrameAndSwitchesAnimationsWhilePlaying) {
    const auto actor = addActor("Slider");
    // Frames count from 1, a fraction is cut off and the ends clamp. The left edge moves 10 pixels
    // a frame and has a margin of one, so 99 gives 40 - 10 - 1 = 29 and 2.7 gives frame 2 with 10
    // - 10 - 1 = -1.
    for (const auto& [wanted, originX] : {std::pair(99.0, 29), {0, -11}, {2.7, -1}}) {
        actor->gotoAndStop(wanted);
        EXPECT_EQ(actor->origin.x, originX) << wanted;
    }
    actor->play();
    actor->addAnimation(bake("Carrier"), "other");
    frames();
    EXPECT_EQ(actor->currentFrame, 2);
    EXPECT_EQ(actor->canvas->numChildren(), 1);
    EXPECT_EQ(errorOf([&] { actor->switchAnimation("x"); }), "ZelActor: Missing animation 'x'.");

    actor->removeAnimation("other");
    actor->addAnimation(bake("Square"), "other");
    frames();
    EXPECT_EQ(pixelAt(0, 0), kRed);
}

TEST_F(Actor, IsPlacedAtWholePixelsAndStaysOnScreenWhenKilled) {
    ZelG::shiftX = 80;
    ZelG::camera->scroll.set(0, 30);
    const auto actor = addActor("Square", 10.5, 20.4);
    frames();
    // The clip stands at the rounded sum: 10.5 + 80 = 90.5 becomes 91, and 20.4 + 30 = 50.4
    // becomes 50.
    EXPECT_EQ(actor->_curAnim->movieClip->x(), 91);
    EXPECT_EQ(actor->_curAnim->movieClip->y(), 50);

    actor->kill();
    actor->setX(300);
    frames();
    EXPECT_EQ(pixelAt(91, 50), kRed);
    actor->setVisible(false);
    EXPECT_NE(pixelAt(91, 50), kRed);
}

TEST_F(Actor, MayBeDestroyedAndDroppedAtTheEndOfItsAnimation) {
    auto actor = addActor("Slider");
    const std::weak_ptr<ZelActor> watched = actor;
    // The handler drops this test's owning pointer while the actor is still raising the event.
    actor->eventComplete.add([&](ZelActor& self) {
        self.destroy();
        actor.reset();
    });
    actor->play();
    frames(6);
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(group->canvas->numChildren(), 0);
}

TEST_F(Actor, CarriesAMaskThatPlaysAndFollowsButHidesNothing) {
    const auto actor = addActor("Square", 100, 50);
    const auto mask = actor->mask = std::make_shared<ZelMask>();
    mask->addAnimation(bake("Slider"));
    mask->fillBackground = true;
    mask->x = 5;
    mask->play();
    frames(2);
    // Two steps bring the Slider to frame 3, whose offset is 20 - 10 - 1 = 9, and globalX includes
    // that offset.
    EXPECT_EQ(mask->globalX, 100 + 5 + 9);
    EXPECT_EQ(mask->buffer->pixel(21, 21), mask->backgroundColor);
    EXPECT_EQ(pixelAt(100, 50), kRed);

    mask->eventComplete.add([&](ZelMask& self) { self.destroy(); });
    frames(4);
    EXPECT_EQ(errorOf([&] { mask->switchAnimation("Slider"); }), "ZelMask: Missing animation 'Slider'.");
}

}  // namespace
}  // namespace zelkova
