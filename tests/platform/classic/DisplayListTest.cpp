/*
 * Builds small trees of coloured boxes on a 100 by 100 stage and checks their order, bounds, stage
 * events, lifetime and painted pixels. Pixel checks go through pictureOf, which paints the stage
 * into new pixels, so they see the outcome of the changes made before the call. Most expected
 * numbers follow from the corners and sizes of the boxes.
 */
#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "Scene.h"
#include "platform/classic/Bitmap.h"
#include "platform/classic/Stage.h"
#include "support/TestRun.h"

namespace platform::classic {
namespace {

using testing::ElementsAre;

struct DisplayList : testing::Test {
    support::TestRun run;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(Size{100, 100});
};

TEST_F(DisplayList, KeepsChildrenInOrderAndRefusesCircles) {
    const auto back = addBox(*stage, {0, 0, 10, 10}, kRed);
    const auto front = addBox(*stage, {0, 0, 10, 10}, kGreen);
    EXPECT_EQ(pictureOf(*stage).pixel(5, 5), kGreen);
    // Adding a child again moves it to the end of the list, so red now covers green.
    stage->addChild(back);
    EXPECT_EQ(pictureOf(*stage).pixel(5, 5), kRed);

    // Index 7 lies past the end of an empty list and is accepted. The front box changes parents,
    // so back is now an ancestor that it must refuse as a child.
    back->addChildAt(front, 7);
    EXPECT_THAT(stage->children(), ElementsAre(back));
    EXPECT_THROW(front->addChild(back), std::invalid_argument);
    EXPECT_THROW(front->addChild(front), std::invalid_argument);
}

TEST_F(DisplayList, MeasuresThroughTransformsWithoutHiddenOrMaskedParts) {
    const auto holder = addBox(*stage, {50, 50, 20, 10});
    holder->setRotation(90);
    holder->setScaleX(2);
    EXPECT_EQ(holder->width(), 10);
    EXPECT_EQ(holder->height(), 40);
    // The turn sends the doubled length of 40 down from y 50 and the height of 10 left from x 50,
    // hence the corner at 40, 50.
    EXPECT_THAT(stage->bounds(), isNear({40, 50, 10, 40}));

    addBox(*holder, {0, 0, 500, 500})->setVisible(false);
    // The mask cuts this box to 0..30 by 0..5, which joined with the holder's own 20 by 10 gives
    // 30 by 10. The mask's own start at -5 must not count.
    addBox(*holder, {0, 0, 500, 500})->setMask(addBox(*holder, {-5, 0, 35, 5}));
    EXPECT_THAT(holder->bounds(), isNear({0, 0, 30, 10}));
}

TEST_F(DisplayList, TellsAWholeTreeOfTheStageEvenWhenAListenerDestroysIt) {
    std::vector<std::string> heard;
    auto branch = std::make_shared<Sprite>();
    // This is a plain reference because a shared pointer would keep the leaf alive after its
    // branch is gone.
    Sprite& leaf = *addBox(*branch, {0, 0, 1, 1});
    leaf.addEventListener(Sprite::kAddedToStage, [&] { heard.emplace_back(leaf.stage() ? "added" : "?"); });
    leaf.addEventListener(Sprite::kRemovedFromStage, [&] { heard.emplace_back("removed"); });
    // This drops the test's hold on the branch in the middle of its removal, yet the leaf below
    // must still hear of it.
    branch->addEventListener(Sprite::kRemovedFromStage, [&] { branch.reset(); });

    stage->addChild(branch);
    // A move between two parents on the stage is no departure, so it adds nothing to what is
    // heard.
    addBox(*stage, {0, 0, 1, 1})->addChild(branch);
    branch->removeFromParent();
    EXPECT_THAT(heard, ElementsAre("added", "removed"));
}

TEST_F(DisplayList, TakesAStoppedDomainsTreeOffWholeAndFreesItAtTheRelease) {
    Domain domain;
    std::weak_ptr<Sprite> tree;
    {
        const Domain::Scope scope(domain);
        tree = addBox(*stage, {0, 0, 10, 10});
        addBox(*tree.lock(), {0, 0, 5, 5});
    }
    // Stopping detaches the root of the tree but leaves its inner links and its memory alone until
    // the release.
    domain.stop();
    EXPECT_EQ(stage->numChildren(), 0);
    ASSERT_FALSE(tree.expired());
    EXPECT_EQ(tree.lock()->numChildren(), 1);
    domain.release();
    EXPECT_TRUE(tree.expired());
}

TEST_F(DisplayList, FadesAndMasksAnObjectAsAWhole) {
    const auto pair = addBox(*stage, {0, 0, 40, 40}, kRed);
    addBox(*pair, {0, 0, 40, 40}, kBlue);
    pair->setAlpha(0.5);
    pair->setMask(addBox(*stage, {10, 10, 80, 5}, kGreen));
    const Pixels picture = pictureOf(*stage);
    EXPECT_EQ(picture.alphaBounds(), (PixelRect{10, 10, 30, 5}));
    // The pair is painted first and faded afterwards, so blue hides red completely and the result
    // is pure blue at alpha 0x80. Fading each box by itself would let red through.
    EXPECT_EQ(picture.pixel(20, 12), 0x800000FF);
}

TEST_F(DisplayList, GlowsBehindAnObjectByPixelsWhateverItsScale) {
    addBox(*stage, {10, 10, 10, 10})
        ->setGlow(GlowFilter{.color = 0x0000FF, .blurX = 4, .blurY = 8, .strength = 5});
    const Pixels picture = pictureOf(*stage, Matrix::scaling(2, 2));
    // The scaled box covers 20..40. Half of each blur is added on either side, 2 across and 4
    // down, and is not doubled by the scale: 18..42 by 16..44.
    EXPECT_EQ(picture.alphaBounds(), (PixelRect{18, 16, 24, 28}));
    EXPECT_EQ(picture.pixel(30, 30), kRed);
    EXPECT_EQ(picture.pixel(19, 30), kBlue);
}

TEST_F(DisplayList, RenewsACachedBitmapWhenSomethingInItChanges) {
    const auto cached = addBox(*stage, {0, 0, 10, 10});
    const auto inner = addBox(*cached, {0, 0, 5, 5}, kGreen);
    cached->setCacheAsBitmap(true);
    EXPECT_EQ(pictureOf(*stage).pixel(2, 2), kGreen);
    cached->setX(20.2);
    inner->setY(5);
    const Pixels picture = pictureOf(*stage);
    // The cached bitmap lands on whole pixels, 20.2 becoming 20, so no faint column widens the
    // bounds.
    EXPECT_EQ(picture.alphaBounds(), (PixelRect{20, 0, 10, 10}));
    EXPECT_EQ(picture.pixel(22, 2), kRed);
}

TEST_F(DisplayList, DrawsWithAPen) {
    Graphics& pen = stage->graphics();
    pen.beginGradientFill({0, 10}, {0, 30}, {{0, 0xFF0000}, {1, 0x0000FF}});
    pen.drawRoundRect(0, 0, 40, 40, 20);
    pen.endFill();
    pen.lineStyle(4, 0x00FF00);
    pen.beginFill(0xFF0000);
    pen.moveTo(60, 10);
    pen.curveTo(120, 30, 60, 50);
    pen.endFill();
    pen.lineStyle(0, 0x0000FF);
    pen.moveTo(10, 70);
    pen.lineTo(50, 70);

    const Pixels picture = pictureOf(*stage);
    const std::vector<std::tuple<const char*, int, int, std::uint32_t>> probes{
        {"rounded corner", 1, 1, 0},       {"gradient's start", 20, 5, kRed},
        {"gradient's end", 20, 35, kBlue}, {"inside the curve", 75, 30, kRed},
        {"closing line", 60, 30, kGreen},  {"hairline", 30, 70, kBlue},
        {"beside the hairline", 30, 69, 0}};
    for (const auto& [what, x, y, color] : probes) EXPECT_EQ(picture.pixel(x, y), color) << what;
    // The curve reaches x = (60 + 2 * 120 + 60) / 4 = 90 at its middle, and half of the 4 wide
    // line adds 2.
    EXPECT_NEAR(stage->bounds().right(), 92, 1e-6);
}

TEST_F(DisplayList, PaintsOnPastObjectsWithAbsurdTransforms) {
    for (const double scale : {0.0, 1e-30, 1e12, double(NAN), double(INFINITY)}) {
        // The box starts at 60, so even a scale of 1e12 stretches it away from the pixel checked
        // at the end.
        const auto absurd = addBox(*stage, {60, 60, 10, 10});
        absurd->addChild(std::make_shared<Bitmap>(Pixels(4, 4, kBlue)));
        absurd->setScaleX(scale);
        addBox(*absurd, {0, 0, 5, 5})->setAlpha(0.5);
    }
    addBox(*stage, {0, 0, 10, 10}, kGreen);
    EXPECT_EQ(pictureOf(*stage).pixel(5, 5), kGreen);
}

TEST_F(DisplayList, FitsTheStageToTheScreen) {
    int resizes = 0;
    stage->addEventListener(Stage::kResize, [&] { ++resizes; });
    stage->setScreenSize({400, 200});
    const std::vector<std::tuple<StageScaleMode, StageAlign, Matrix>> cases{
        {StageScaleMode::showAll, StageAlign::center, {2, 0, 0, 2, 100, 0}},
        {StageScaleMode::noBorder, StageAlign::bottom, {4, 0, 0, 4, 0, -200}},
        {StageScaleMode::exactFit, StageAlign::center, {4, 0, 0, 2, 0, 0}},
        {StageScaleMode::noScale, StageAlign::topLeft, {}}};
    // The stage is 100 by 100 and the screen 400 by 200. showAll takes the smaller scale, 2, and
    // centres the spare 200 as 100 on each side; noBorder takes the larger, 4, and bottom
    // alignment shifts the 400 high result up by 200. The count must stay at 0 until noScale, the
    // last case, makes the stage as large as the screen.
    for (const auto& [mode, align, expected] : cases) {
        EXPECT_EQ(resizes, 0);
        stage->setScaleMode(mode);
        stage->setAlign(align);
        EXPECT_EQ(stage->stageToScreen(), expected) << toText(mode);
    }
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(stage->stageWidth(), 400);
}

}  // namespace
}  // namespace platform::classic
