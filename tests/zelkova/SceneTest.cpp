/*
 * Builds a small scene at two screen sizes and checks where its art lands in a screenshot, and
 * that a running frame takes no memory from operator new. The constructor bakes the art through
 * the loader, whose completion event calls build, and it waits until build has set the slider. A
 * press on the button then runs onGo, which starts the animation and the sound that both tests
 * rely on. The replaced operator new and delete serve the whole program, not just these tests.
 */
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "Framework.h"
#include "support/Folders.h"
#include "support/Tone.h"
#include "zelkova/ZelAssetLoader.h"
#include "zelkova/ZelSoundManager.h"

namespace {

// One count per thread, so that work on other threads does not show up in the difference the test
// takes.
thread_local int allocationCount = 0;

}  // namespace

void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
// Failure is reported as null here, and these allocations are not counted.
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    return std::malloc(size);
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

namespace zelkova {
namespace {

// A small game: it bakes its art in batches, and then has a button that starts a slider and a sound.
class Scene : public Framework, public testing::WithParamInterface<platform::Size> {
protected:
    Scene() : Framework(GetParam()) {
        ZelG::sounds->addEmbedded({"Beep", tone});
        constexpr std::string_view kSymbols[] = {"Square", "Slider", "Wide", "Button"};
        loader.addClips(art, kSymbols);
        loader.setCountPerStep(2);
        loader.eventComplete.add(this, &Scene::build);
        loader.start();
        // Four symbols at two per step take more than one step, so the scene is not ready when
        // start returns. The slider is set in build and therefore marks the end of loading.
        EXPECT_TRUE(run.runUntil([this] { return slider != nullptr; }));
    }

    void build(ZelAssetLoader& finished) {
        finished.destroy();
        slider = place("Slider", 100, 100, 0);
        // This bar is added after the slider and covers the same place. The sort at the end of
        // build moves its tag of -2 to the back, without which the slider's green square would be
        // hidden.
        place("Wide", 120, 100, 0)->tag = -2;
        place("Wide", 500, 150, 90);

        const auto title = group->add(std::make_shared<ZelLabel>("HoboStd", 25, ZelColor::YELLOW));
        title->setText("Score: 1200");
        title->reset(320, 240);
        const auto button =
            group->add(ZelButton::makeButton("Button", "Go", std::make_shared<ZelLabel>("HoboStd", 20)));
        button->reset(320, 400);
        button->eventDown.add(this, &Scene::onGo);
        group->sort("tag");
    }

    std::shared_ptr<ZelActor> place(const char* symbol, double x, double y, double angle) {
        auto actor = group->add(std::make_shared<ZelActor>());
        actor->addAnimationFromCache(symbol);
        actor->reset(x, y, angle);
        return actor;
    }

    void onGo(ZelButton& /*button*/) {
        slider->play();
        ZelG::sounds->play("Beep", slider, false, 100);
    }

    // The shift applies to x alone. With a scale of 2 and a shift of 100, design point (10, 20)
    // lies at screen (120, 40).
    static platform::Point onScreen(double x, double y) {
        return {x * ZelG::scale + ZelG::shiftX, y * ZelG::scale};
    }

    /// In design units, the rectangle around the pixels of a colour within an area.
    platform::Rect extentOf(std::uint32_t colour, const platform::Rect& area) {
        const auto toScreen = platform::Matrix::scaling(ZelG::scale, ZelG::scale)
                                  .then(platform::Matrix::translation(ZelG::shiftX, 0));
        const auto pixels = platform::classic::PixelRect::around(toScreen.apply(area));
        platform::classic::Pixels part = shot.cropped(pixels);
        // Blanking all other pixels to 0 leaves the wanted colour as the only one with alpha, so
        // alphaBounds gives its box. The match is exact: blended edge pixels drop out, one reason
        // the callers allow a tolerance.
        for (std::uint32_t& pixel : part.data()) pixel = pixel == colour ? colour : 0;
        // The bounds are relative to the cropped part, so its origin is added before going back to
        // design units.
        const platform::Rect found =
            platform::Matrix::translation(pixels.x, pixels.y).apply(part.alphaBounds().toRect());
        return toScreen.inverted().apply(found);
    }

    const std::string tone = support::toneBytes();
    ZelAssetLoader loader;
    std::shared_ptr<ZelActor> slider;
    platform::classic::Pixels shot;
};

// Comparing two opposite corners covers position and size with one tolerance.
MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y << ", " << arg.width << " by " << arg.height;
    return ZelPoint(arg.x, arg.y).equal(expected.x, expected.y, tolerance) &&
           ZelPoint(arg.right(), arg.bottom()).equal(expected.right(), expected.bottom(), tolerance);
}

TEST_P(Scene, ShowsEverythingWhereTheDesignPutsIt) {
    using platform::Rect;
    // Without repeating, the slider rests on its last picture, so the screenshot does not depend
    // on the exact frame.
    slider->repeat = false;
    input.press(onScreen(365, 415));
    frames(10);
    shot = app.screenshot();
    shot.save(support::testFolder() + "/scene-" + std::to_string(ZelG::height) + ".png");

    EXPECT_TRUE(ZelG::sounds->isPlaying("Beep"));
    // The areas keep objects of the same colour apart, as both bars and the button are blue. The
    // slider, placed at x 100, ends with its square centred at 140. The bar turned by 90 degrees
    // swaps its 150 by 50 for 50 by 150 around (500, 150).
    EXPECT_THAT(extentOf(kGreen, {0, 0, 300, 200}), IsNear(Rect{130, 90, 20, 20}, 1));
    EXPECT_THAT(extentOf(kBlue, {0, 0, 300, 200}), IsNear(Rect{45, 75, 150, 50}, 2));
    EXPECT_THAT(extentOf(kBlue, {400, 0, 240, 300}), IsNear(Rect{475, 75, 50, 150}, 2));
    EXPECT_THAT(extentOf(kBlue, {0, 300, 640, 180}), IsNear(Rect{270, 380, 100, 40}, 2));
    EXPECT_THAT(extentOf(0xFFFFFF00, {0, 200, 460, 100}), IsNear(Rect{252, 231, 136, 18}, 6));
    EXPECT_THAT(extentOf(0xFFFFFFFF, {272, 382, 96, 36}), IsNear(Rect{307, 394, 26, 14}, 4));
}

TEST_P(Scene, AllocatesNothingInASteadyFrame) {
    int loops = 0;
    slider->eventComplete.add([&](ZelActor&) { ++loops; });
    ZelG::sounds->play("Beep", nullptr, false, 100);
    input.press(onScreen(320, 400));
    // These frames let the press take effect and first-time allocations happen before counting
    // begins.
    frames(3);

    const int before = allocationCount;
    // Stepping the stage directly keeps the fixture's own frame work out of the count. The ten
    // loops below prove that the animation was really running, so the zero does not come from an
    // idle scene.
    for (int count = 0; count < 40; ++count) display->stage().broadcastEnterFrame(0.033);
    EXPECT_EQ(allocationCount - before, 0);
    EXPECT_EQ(loops, 10);
}

INSTANTIATE_TEST_SUITE_P(AtBothScales, Scene,
                         testing::Values(platform::Size{640, 480}, platform::Size{1920, 1080}));

}  // namespace
}  // namespace zelkova
