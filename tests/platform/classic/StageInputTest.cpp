/*
 * Feeds pointer input to a stage and checks which object hears it, what position the game sees and
 * which cursor shows. Listeners on the stage write each event down as its type and the name of its
 * target, so one list shows both order and receiver. The scene is a button at 50..90 on a stage of
 * 100, with one point on the button and one beside it.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Scene.h"
#include "platform/classic/MouseEvent.h"
#include "platform/classic/Stage.h"
#include "platform/classic/StageInput.h"
#include "support/TestRun.h"

namespace platform::classic {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Input : testing::Test {
    Input() {
        stage->setName("stage");
        button->setName("button");
        for (const auto type : {MouseEvent::kMouseDown, MouseEvent::kMouseUp, MouseEvent::kClick})
            listenTo(type);
    }

    void listenTo(EventType<MouseEvent> type) {
        // Listening on the stage is enough because events rise to it from the objects below, while
        // target() still names the object that was hit.
        stage->addEventListener(type, [this](MouseEvent& event) {
            heard.push_back(event.type() + " " + dynamic_cast<DisplayObject&>(*event.target()).name());
        });
    }

    std::vector<std::string> drag(Point from, Point to) {
        input.pressPointer(from);
        input.movePointer(to);
        input.releasePointer(to);
        // Emptying the list here lets each drag return its own events alone.
        return std::exchange(heard, {});
    }

    Point published() const { return {stage->mouseX(), stage->mouseY()}; }

    support::TestRun run;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(Size{100, 100});
    // Members are built in the order they are declared, so the stage must stand before the button
    // and the input that use it.
    std::shared_ptr<Sprite> button = addBox(*stage, {50, 50, 40, 40});
    StageInput& input = stage->input();
    std::vector<std::string> heard;
    const Point onGame{10, 10};
    const Point onButton{60, 60};
};

TEST_F(Input, KeepsAPressOnAnObjectFromTheGame) {
    input.setFollowsHover(true);
    EXPECT_THAT(drag(onButton, onButton), ElementsAre("mouseDown button", "mouseUp button", "click button"));
    // The release goes to the object that was pressed, wherever the pointer is by then, but a
    // click needs both on the button.
    EXPECT_THAT(drag(onButton, onGame), ElementsAre("mouseDown button", "mouseUp button"));
    EXPECT_EQ(published(), Point{});
}

TEST_F(Input, GivesTheGameTheWholeOfAPressThatBeganOnIt) {
    EXPECT_THAT(drag(onGame, onButton), ElementsAre("mouseDown stage", "mouseUp stage"));
    // The press began on the stage, so the position is followed even over the button, and the
    // button hears nothing.
    EXPECT_EQ(published(), onButton);
}

TEST_F(Input, PublishesHoverOnlyWhenAskedAndInStageCoordinates) {
    stage->setScreenSize({400, 200});
    input.movePointer({120, 40});
    EXPECT_EQ(published(), Point{});
    input.setFollowsHover(true);
    input.movePointer({120, 40});
    // The stage is shown at twice its size with 100 spare on the left: (120 - 100) / 2 = 10 and 40
    // / 2 = 20.
    EXPECT_EQ(published(), (Point{10, 20}));
}

TEST_F(Input, HitsWhatIsShownAndEnabled) {
    const auto face = addBox(*button, {0, 0, 20, 20});
    face->setName("face");
    const auto target = [&](Point point) { return drag(point, point).at(0); };
    EXPECT_EQ(target(onButton), "mouseDown face");
    // The press hits the face at 50..70 and the release hits the button beside it, so the click
    // goes to the parent they share.
    EXPECT_EQ(drag(onButton, {85, 85}).back(), "click button");

    button->setMouseChildren(false);
    button->setAlpha(0);
    // With its children shut out the button takes the press itself, and being fully transparent
    // does not stop it.
    EXPECT_EQ(target(onButton), "mouseDown button");
    button->setMask(addBox(*stage, {0, 0, 70, 70}));
    EXPECT_EQ(target({85, 85}), "mouseDown stage");
    // This point lies on the mask, which takes no press of its own.
    EXPECT_EQ(target(onGame), "mouseDown stage");
    button->setMouseEnabled(false);
    EXPECT_EQ(target(onButton), "mouseDown stage");
}

TEST_F(Input, TellsOfCrossingsOnceAndShowsTheHand) {
    listenTo(MouseEvent::kMouseOver);
    listenTo(MouseEvent::kMouseOut);
    button->setUseHandCursor(true);
    input.movePointer(onButton);
    // A move within the same object must not report the crossing again.
    input.movePointer({61, 61});
    EXPECT_EQ(input.cursor(), Cursor::hand);
    input.movePointer(onGame);
    EXPECT_EQ(input.cursor(), Cursor::arrow);
    EXPECT_THAT(heard, ElementsAre("mouseOver button", "mouseOut button"));
}

TEST_F(Input, ForgetsAnObjectThatItsOwnPressDestroys) {
    const std::weak_ptr<Sprite> watched = button;
    button->addEventListener(MouseEvent::kMouseDown,
                             [this] { std::exchange(button, nullptr)->removeFromParent(); });
    EXPECT_THAT(drag(onButton, onButton), ElementsAre("mouseDown button"));
    EXPECT_TRUE(watched.expired());
    input.releasePointer(onButton);
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
}  // namespace platform::classic
