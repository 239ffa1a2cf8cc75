/*
 * Checks the overlay that keeps a painted copy of the stage between updates. Each update() brings
 * the pixels up to date and returns the part of the screen it repainted. area() is the part for
 * which pixels are held, and inked() the part within it that may show something. The tests change
 * the scene, update and compare these rectangles, and finally match the pixels against a complete
 * repainting.
 */
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Scene.h"
#include "platform/classic/Stage.h"
#include "platform/classic/StageOverlay.h"
#include "platform/classic/TextField.h"

namespace platform::classic {
namespace {

struct Overlay : testing::Test {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(Size{200, 200});
    StageOverlay& overlay = stage->overlay();
};

TEST_F(Overlay, CostsNothingWhileNothingShows) {
    const auto trail = std::make_shared<Sprite>();
    stage->addChild(trail);
    addBox(*stage, {0, 0, 50, 50})->setVisible(false);
    trail->graphics().clear();
    // A hidden box and a sprite without shapes leave no ink, so no pixels are taken at all.
    EXPECT_TRUE(overlay.update().isEmpty());
    EXPECT_TRUE(overlay.pixels().data().empty());
}

TEST_F(Overlay, LetsGoOfItsPixelsOnceNothingShowsAnyMore) {
    const auto box = addBox(*stage, {20, 20, 10, 10});
    overlay.update();
    ASSERT_FALSE(overlay.pixels().data().empty());

    box->removeFromParent();
    // The place the box has left is still reported, even though the pixels are given up in the
    // same update. The tolerance of 4 leaves room for a margin.
    EXPECT_THAT(overlay.update().toRect(), isNear({20, 20, 10, 10}, 4));
    EXPECT_TRUE(overlay.pixels().data().empty());
    stage->addChild(box);
    const PixelRect repainted = overlay.update();
    // New pixels hold nothing from before, so the whole area counts as repainted.
    EXPECT_EQ(repainted, overlay.area());
}

TEST_F(Overlay, HoldsOnlyThePartOfTheScreenThatShowsSomething) {
    stage->setScreenSize({1000, 1000});
    const auto box = addBox(*stage, {20, 20, 10, 10});
    // Each call also updates the overlay, so the checks of area() that follow see the latest
    // change. The ink must lie inside the area, and the pixels must have just its size.
    const auto holdsInk = [&] {
        overlay.update();
        const PixelRect area = overlay.area();
        return area.united(overlay.inked()) == area &&
               overlay.pixels().rect() == PixelRect{0, 0, area.width, area.height};
    };
    ASSERT_TRUE(holdsInk());
    const PixelRect first = overlay.area();
    EXPECT_LT(first.width, 200);

    // A little way stays within the room; far away, or grown large, it takes other pixels.
    box->setX(25);
    EXPECT_TRUE(holdsInk());
    EXPECT_EQ(overlay.area(), first);
    box->setX(120);
    EXPECT_TRUE(holdsInk());
    EXPECT_NE(overlay.area(), first);
    box->setScaleX(10);
    EXPECT_TRUE(holdsInk());
    box->setScaleX(1);
    EXPECT_TRUE(holdsInk());
    // The area shrinks again after the wide box, so room taken for a large scene is not kept.
    EXPECT_EQ(overlay.area().width, first.width);
}

TEST_F(Overlay, RepaintsOnlyAroundWhatChanged) {
    const auto backdrop = addBox(*stage, {0, 0, 200, 200}, kBlue);
    const auto mover = addBox(*backdrop, {20, 20, 10, 10});
    addBox(*backdrop, {150, 150, 10, 10});
    overlay.update();
    // With no change since the last update there is nothing to repaint.
    EXPECT_TRUE(overlay.update().isEmpty());

    mover->setX(30);
    // The repainted part joins the old place, 20..30, with the new one, 30..40. The box at 150
    // stays out of it.
    EXPECT_THAT(overlay.update().toRect(), isNear({20, 20, 20, 10}, 4));
    mover->removeFromParent();
    EXPECT_THAT(overlay.update().toRect(), isNear({30, 20, 10, 10}, 4));
    backdrop->removeFromParent();
    overlay.update();
    EXPECT_TRUE(overlay.inked().isEmpty());
}

TEST_F(Overlay, AlwaysMatchesAFreshPainting) {
    const auto group = addBox(*stage, {10, 10, 60, 60}, kBlue);
    const auto inner = addBox(*group, {40, 40, 40, 40});
    const auto other = addBox(*stage, {60, 60, 50, 50}, kGreen);
    const auto mask = addBox(*stage, {50, 50, 30, 100});
    const auto label = std::make_shared<TextField>();
    const Size smaller{300, 260};
    // The changes build on one another, so their order matters: the mask, for example, can be
    // moved as a mask because the step before has set it.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"first", [] {}},
        {"turn a child", [&] { inner->setRotation(30); }},
        {"raise", [&] { stage->addChild(group); }},
        {"fade", [&] { group->setAlpha(0.5); }},
        {"move in a faded group", [&] { inner->setX(90); }},
        {"mask", [&] { other->setMask(mask); }},
        {"move the mask", [&] { mask->setX(75); }},
        {"glow", [&] { other->setGlow(GlowFilter{}); }},
        {"add text", [&] { inner->addChild(label); }},
        {"write", [&] { label->setText("Hello"); }},
        {"unmask", [&] { other->setMask(nullptr); }},
        {"move over a glow", [&] { mask->setY(112); }},
        {"clear", [&] { group->graphics().clear(); }},
        {"resize", [&] { stage->setScreenSize(smaller); }},
        {"hide", [&] { group->setVisible(false); }}};
    for (const auto& [what, change] : changes) {
        change();
        overlay.update();
        const Pixels fresh = pictureOf(*stage, stage->stageToScreen(), stage->screenSize());
        // The inked part may be larger than the real ink but must cover it, or something shown
        // would be missed.
        EXPECT_EQ(overlay.inked().united(fresh.alphaBounds()), overlay.inked()) << what;
        if (overlay.inked().isEmpty()) continue;
        // The area must lie within the screen, or the crop below would not line up with pixels
        // that were painted.
        ASSERT_EQ(overlay.area().intersected(fresh.rect()), overlay.area()) << what;
        // A difference of up to 8 in a channel is allowed.
        EXPECT_EQ(countDifferent(overlay.pixels(), fresh.cropped(overlay.area()), 8), 0) << what;
    }
}

}  // namespace
}  // namespace platform::classic
