/*
 * Drives buttons through simulated pointer input and compares the events they raise and the face
 * they show, and checks a label's size and colours. Input given between two frames takes effect
 * when the next frame runs, so a test presses or moves, runs one frame and takes the names
 * recorded in it. The button's centre lies at the inside point, which is also the pixel that tells
 * the states apart by colour.
 */
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Framework.h"
#include "zelkova/ZelCamera.h"

namespace zelkova {
namespace {

constexpr platform::Point kInside{100, 100};
constexpr platform::Point kOutside{400, 300};

class Button : public Framework {
protected:
    std::shared_ptr<ZelButton> addWatched(const std::string& symbol) {
        auto button = addButton(symbol, kInside.x, kInside.y);
        const std::pair<ZelTypedSignal<ZelButton&>*, const char*> signals[] = {{&button->eventOver, "over"},
                                                                               {&button->eventDown, "down"},
                                                                               {&button->eventUp, "up"},
                                                                               {&button->eventClick, "click"},
                                                                               {&button->eventOut, "out"}};
        for (const auto& [signal, name] : signals) {
            // The init capture copies the name out of the loop's binding, so the listener does not
            // refer to a variable that is gone when it runs.
            signal->add([this, name = name](ZelButton&) { _events.emplace_back(name); });
        }
        return button;
    }

    Lines nextFrameEvents() {
        frames();
        // The exchange empties the record, so a result covers what happened since the previous
        // call.
        return std::exchange(_events, {});
    }

    std::uint32_t face() { return pixelAt(100, 100); }

private:
    Lines _events;
};

TEST_F(Button, SignalsAPressAndItsReleaseAndShowsEachState) {
    addWatched("Button");
    EXPECT_THAT(nextFrameEvents(), IsEmpty());
    EXPECT_EQ(face(), kRed);
    input.press(kInside);
    EXPECT_THAT(nextFrameEvents(), ElementsAre("over", "down"));
    // A pointer that stays down raises nothing further; the blue third frame remains until the
    // release, after which the green second one shows that the pointer is still over the button.
    EXPECT_THAT(nextFrameEvents(), IsEmpty());
    EXPECT_EQ(face(), kBlue);
    input.release();
    EXPECT_THAT(nextFrameEvents(), ElementsAre("up", "click"));
    EXPECT_EQ(face(), kGreen);
}

TEST_F(Button, IsPressedByAHeldPointerAndFlipsOnceWhenThatLeaves) {
    const auto button = addWatched("Switch");
    // Without the toggle mode a selection is refused, so the flip below starts from an unselected
    // button.
    button->setSelected(true);
    EXPECT_FALSE(button->selected());
    button->setToggle(true);

    input.press(kOutside);
    EXPECT_THAT(nextFrameEvents(), IsEmpty());
    input.move(kInside);
    EXPECT_THAT(nextFrameEvents(), ElementsAre("over", "down"));
    input.move(kOutside);
    // Leaving with the pointer down ends the press as a release would, click included. The real
    // release outside must then raise nothing, or the button would flip back.
    EXPECT_THAT(nextFrameEvents(), ElementsAre("up", "click", "out"));
    input.release();
    EXPECT_THAT(nextFrameEvents(), IsEmpty());
    EXPECT_TRUE(button->selected());
    EXPECT_EQ(face(), kBlue);
}

TEST_F(Button, EndsItsPressAndTakesTheNextWhenBothFallBetweenTwoFrames) {
    const auto button = addWatched("Switch");
    button->setToggle(true);
    input.press(kInside);
    EXPECT_THAT(nextFrameEvents(), ElementsAre("over", "down"));
    input.release();
    input.press(kInside);
    // One frame ends the old press and takes the new one, in that order. If the two inputs
    // cancelled out, this click and its flip would be lost.
    EXPECT_THAT(nextFrameEvents(), ElementsAre("up", "click", "down"));
    EXPECT_TRUE(button->selected());
    input.release();
    input.press(kInside);
    input.release();
    // Three inputs are waiting, and this frame goes as far as the new press. The last release is
    // kept for the frame after it, which brings the third flip.
    EXPECT_THAT(nextFrameEvents(), ElementsAre("up", "click", "down"));
    EXPECT_THAT(nextFrameEvents(), ElementsAre("up", "click"));
    EXPECT_TRUE(button->selected()) << "three presses, three flips";
    EXPECT_EQ(face(), kBlue);
}

TEST_F(Button, DoesNotFlipAtAReleaseThatEndsAPressMadeElsewhere) {
    const auto button = addWatched("Switch");
    button->setToggle(true);
    input.press(kOutside);
    frames();
    input.move(kInside);
    input.release();
    // The press was made outside, so its release over the button raises up without click, and
    // click is what goes with a flip.
    EXPECT_THAT(nextFrameEvents(), ElementsAre("over", "up"));
    EXPECT_FALSE(button->selected());
    EXPECT_EQ(face(), kRed);
}

TEST_F(Button, IgnoresThePressThatReplacedItsScreen) {
    std::shared_ptr<ZelButton> next;
    addButton("Button", kInside.x, kInside.y)->eventDown.add([&](ZelButton& pressed) {
        pressed.destroy();
        group->removeAll(false);
        // The plain entity takes slot 0, where the pressed button was, so the new button lands in
        // slot 1. The walk under way goes on to that slot in the same frame, with the pointer
        // still down.
        group->add(std::make_shared<ZelEntity>());
        next = addWatched("Switch");
        next->setToggle(true);
    });
    input.press(kInside);
    // This over comes from the new button. It must not take the held press as its own, nor the
    // release that ends it; the next press counts, and raises no second over because the pointer
    // has not left.
    EXPECT_THAT(nextFrameEvents(), ElementsAre("over"));
    EXPECT_THAT(nextFrameEvents(), IsEmpty());
    input.release();
    EXPECT_THAT(nextFrameEvents(), IsEmpty());
    EXPECT_FALSE(next->selected());
    EXPECT_EQ(face(), kRed);

    input.press(kInside);
    EXPECT_THAT(nextFrameEvents(), ElementsAre("down"));
}

TEST_F(Button, IsHitWhereItIsDrawnWhateverTheMarginAndTheScroll) {
    ZelG::shiftX = 200;
    ZelG::camera->scroll.set(0, 150);
    const auto button = addWatched("Button");
    for (const auto& [isShifted, isScrolled] : {std::pair(true, false), {false, false}, {true, true}}) {
        button->isNeedShift = isShifted;
        button->setIsScrolled(isScrolled);
        // The margin adds 200 to x and the scroll 150 to y, each only while its switch is on. The
        // press has to hit at the place where the face is drawn.
        const platform::Point drawn{isShifted ? 300.0 : 100.0, isScrolled ? 250.0 : 100.0};
        input.press(drawn);
        EXPECT_THAT(nextFrameEvents(), testing::Contains("down"));
        EXPECT_EQ(pixelAt(drawn.x, drawn.y), kBlue);
        input.release();
        frames();
    }
}

using Label = Framework;

TEST_F(Label, KeepsTheColourItReportsApartFromTheOneItShows) {
    ZelG::scale = 2.25;
    ZelLabel label("HoboStd", 25, ZelColor::BLACK);
    const auto& field = dynamic_cast<platform::gpu::TextField&>(*label.canvas->getChildAt(0));
    label.setText("Größe");
    // Sizes grow with the scale of 2.25, and the font size is a whole number: 25 * 2.25 = 56.25
    // becomes 56.
    EXPECT_THAT((std::array<double, 3>{label.width, label.height, field.fontSize()}),
                ElementsAre(576, 108, 56));
    // Characters are counted, not bytes: ö and ß take two bytes each in UTF-8.
    EXPECT_EQ(label.numChars(), 5);

    label.setColor(ZelColor::RED);
    EXPECT_EQ(field.color(), ZelColor::RED);
    // The colour that is set goes to the field alone; the label still reports white.
    EXPECT_EQ(label.color(), ZelColor::WHITE);
    label.storeColor(kBlue);
    label.storeColor(ZelColor::WHITE);
    EXPECT_EQ(field.color(), ZelColor::BLUE);
}

}  // namespace
}  // namespace zelkova
