/*
 * Exercises trees of gpu sprites, the sending of frame events through them, and the fitting of a
 * shape into an area. The tree tests build small trees through addNamed, whose sprites carry one
 * letter, and namesIn reads a child list back as a string, so one comparison checks both its
 * members and their order. The tests share no state: each makes its own parent or stage.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/gpu/Fit.h"
#include "platform/gpu/Stage.h"

namespace platform::gpu {
namespace {

using testing::ElementsAre;

struct NamedSprite : Sprite {
    explicit NamedSprite(char letter) : name(letter) {}
    char name;
};

std::shared_ptr<NamedSprite> addNamed(Sprite& parent, char name) {
    auto child = std::make_shared<NamedSprite>(name);
    parent.addChild(child);
    return child;
}

// The cast is to a reference and throws std::bad_cast for a child that is no NamedSprite, so the
// children have to come from addNamed.
std::string namesIn(const Sprite& parent) {
    std::string names;
    for (int i = 0; i < parent.numChildren(); ++i)
        names += dynamic_cast<NamedSprite&>(*parent.getChildAt(i)).name;
    return names;
}

TEST(GpuSprite, KeepsItsChildrenInTheOrderAskedFor) {
    const auto parent = std::make_shared<Sprite>();
    const auto a = addNamed(*parent, 'a');
    const auto b = addNamed(*parent, 'b');
    const auto c = addNamed(*parent, 'c');

    // Adding a present child again moves it to the end instead of listing it twice.
    parent->addChild(a);
    EXPECT_EQ(namesIn(*parent), "bca");
    parent->setChildIndex(*a, 0);
    EXPECT_EQ(namesIn(*parent), "abc");
    // The index counts without the child itself: abc less a is bc, and a goes in at 1.
    parent->setChildIndex(*a, 1);
    EXPECT_EQ(namesIn(*parent), "bac");
    // An index past the end means the last place.
    parent->setChildIndex(*b, 99);
    EXPECT_EQ(namesIn(*parent), "acb");
    parent->swapChildren(*a, *b);
    EXPECT_EQ(namesIn(*parent), "bca");
    a->addChild(c);
    EXPECT_EQ(namesIn(*parent), "ba");
    // Here c is a grandchild, no longer a direct child, so the call leaves it where it is.
    parent->removeChild(*c);
    EXPECT_EQ(c->parent(), a.get());
}

TEST(GpuSprite, StaysATreeAndLeavesNoChildPointingAtIt) {
    auto parent = std::make_shared<Sprite>();
    const auto child = addNamed(*parent, 'a');
    EXPECT_THROW(child->addChild(parent), std::invalid_argument);
    EXPECT_THROW(child->addChild(child), std::invalid_argument);
    EXPECT_THROW(child->setChildIndex(*parent, 0), std::invalid_argument);

    // This was the last reference, unless one of the refused calls above had kept another.
    parent.reset();
    EXPECT_EQ(child->parent(), nullptr);
}

TEST(GpuSprite, HearsOfTheStageWhenAnAncestorReachesIt) {
    const auto stage = std::make_shared<Stage>();
    const auto branch = std::make_shared<Sprite>();
    const auto leaf = addNamed(*branch, 'a');
    std::vector<Stage*> arrivals;
    leaf->addEventListener(DisplayObject::kAddedToStage, [&] { arrivals.push_back(leaf->stage()); });

    stage->addChild(branch);
    // The branch is on this stage already, so its leaf must not hear of a second arrival.
    stage->addChild(branch);
    EXPECT_THAT(arrivals, ElementsAre(stage.get()));
}

TEST(GpuStage, SendsAFrameToThoseOnItAsTheFrameBeginsEvenIfTheTreeIsTornDownMeanwhile) {
    const auto stage = std::make_shared<Stage>();
    std::string heard;
    const auto listen = [&](NamedSprite& sprite) {
        sprite.addEventListener(EnterFrameEvent::kEnterFrame, [&heard, &sprite] { heard += sprite.name; });
    };
    {
        const auto a = addNamed(*stage, 'a');
        listen(*a);
        listen(*addNamed(*a, 'b'));
        listen(*addNamed(*stage, 'c'));
        a->setVisible(false);
        // The first frame is heard by a, then this empties the stage; b and c still hear that
        // frame, while d came too late for it and hears the second one alone.
        a->addEventListener(EnterFrameEvent::kEnterFrame, [&] {
            stage->removeChildren();
            listen(*addNamed(*stage, 'd'));
        });
    }

    stage->broadcastEnterFrame(0.1);
    EXPECT_EQ(heard, "abc");
    stage->broadcastEnterFrame(0.1);
    EXPECT_EQ(heard, "abcd");
}

TEST(GpuFit, ShowsAllOfTheShapeCentred) {
    // At 1920 by 1080 the scale is the smaller of 6 and 4.5, giving 1440 by 1080 with 240 left on
    // either side; pixel perfect takes it down to 4. In the last case 0.625 goes down to a half,
    // and the area's own offset of 10 is added.
    const struct {
        Rect area;
        bool isPixelPerfect;
        Rect expected;
    } cases[] = {
        {{0, 0, 1920, 1080}, false, {240, 0, 1440, 1080}}, {{0, 0, 1280, 1024}, false, {0, 32, 1280, 960}},
        {{0, 0, 1000, 492}, false, {172, 0, 656, 492}},    {{0, 0, 1920, 1080}, true, {320, 60, 1280, 960}},
        {{10, 10, 200, 200}, true, {30, 50, 160, 120}},
    };
    for (const auto& [area, isPixelPerfect, expected] : cases)
        EXPECT_EQ(fitShowAll({0, 0, 320, 240}, area, isPixelPerfect), expected)
            << area.width << 'x' << area.height;
}

}  // namespace
}  // namespace platform::gpu
