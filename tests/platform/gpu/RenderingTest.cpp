/*
 * Renders small scenes and compares screenshots, or the quads handed to the screen, with values
 * worked out by hand. The fixture offers a display on a small screen, add() to put objects on its
 * stage and litArea() to find where something was drawn. The tests cover placement, textures that
 * leave the device or are packed on another thread, seams between the parts of a picture,
 * blending, smoothing, the classic overlay and text. Those that need another screen size or a
 * shorter run make their own.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iomanip>
#include <memory>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "platform/classic/Stage.h"
#include "platform/gpu/Display.h"
#include "platform/gpu/MovieClip.h"
#include "platform/gpu/TextField.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Screen.h"
#include "support/TestRun.h"

namespace platform::gpu {
namespace {

using classic::PixelRect;
using classic::Pixels;

constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kGreen = 0xFF00FF00;

// Compares blue, green and red with a tolerance of 2 for rounding and ignores alpha, so expected
// colours may be written without it. The channels become signed before the subtraction; unsigned
// ones would wrap when the first is smaller.
MATCHER_P(IsAbout, color, "") {
    for (const int shift : {0, 8, 16}) {
        if (std::abs(static_cast<int>(arg >> shift & 0xFF) - static_cast<int>(color >> shift & 0xFF)) > 2) {
            *result_listener << std::hex << arg;
            return false;
        }
    }
    return true;
}

class GpuRendering : public testing::Test {
protected:
    template <class Object, class... Args>
    Object& add(Args&&... args) {
        // The stage shares ownership, so the returned reference is good for as long as the object
        // stays on it. Later objects lie above earlier ones.
        const auto object = std::make_shared<Object>(std::forward<Args>(args)...);
        _display->stage().addChild(object);
        return *object;
    }

    Image& addBlock(int width, int height, std::uint32_t color) {
        return add<Image>(Texture::fromPixels({width, height, color}));
    }

    /// The rectangle around all that is not the black of the screen.
    PixelRect litArea() {
        Pixels shot = _app.screenshot();
        // Opaque black becomes clear, so that alphaBounds() skips the background. Anything drawn
        // in pure black is therefore not seen by this.
        for (std::uint32_t& pixel : shot.data()) pixel = pixel == kBlack ? 0 : pixel;
        return shot.alphaBounds();
    }

    // The screen is 20 rows taller than the display's viewport, which leaves room to notice
    // drawing that spills out below.
    support::TestRun _run{{.screenSize = {200, 120}}};
    Application& _app = Application::current();
    std::shared_ptr<Display> _display =
        Display::create([] { return std::make_shared<Sprite>(); }, _app.stage(), {0, 0, 200, 100});
};

TEST_F(GpuRendering, PlacesATrimmedFrameThroughPivotScaleAndRotation) {
    const auto trimmed = Texture::fromPixels({10, 4, kRed});
    trimmed->setFrame({-5, 2, 30, 30});
    auto& clip = add<MovieClip>(std::vector{Texture::fromPixels({2, 2, kRed}), trimmed}, 2);
    clip.setX(50);
    clip.setY(40);
    EXPECT_EQ(litArea(), (PixelRect{50, 40, 2, 2}));

    clip.setCurrentFrame(1);
    // The frame begins at -5,2 relative to the picture, so the picture lies at 5,-2 within it: 50
    // + 5 = 55 and 40 - 2 = 38.
    EXPECT_EQ(litArea(), (PixelRect{55, 38, 10, 4}));

    clip.setPivotX(1);
    clip.setScaleX(2);
    clip.setRotation(std::numbers::pi / 2);
    // Across, the picture spans 5 to 15; less the pivot and doubled, that is 8 to 28. The quarter
    // turn makes this the vertical span, 48 to 68, and the 4 rows from -2 to 2 become columns 48
    // to 52.
    EXPECT_EQ(litArea(), (PixelRect{48, 48, 4, 20}));

    trimmed->dispose();
    EXPECT_TRUE(litArea().isEmpty());
}

// Each frame is 4 MiB, so that most of them leave the device while the others are shown.
TEST_F(GpuRendering, ALongAnimationGetsBackTheFramesThatLeftTheDevice) {
    constexpr int kFrames = 24;
    std::vector<std::shared_ptr<Texture>> frames;
    for (int frame = 0; frame < kFrames; ++frame)
        frames.push_back(Texture::fromPixels({1024, 1024, frame == 0 ? kRed : kGreen}));
    auto& clip = add<MovieClip>(frames, 2);
    addBlock(2, 2, kWhite);

    // Each frame has to be rendered, not just selected, for its texture to be needed on the
    // device. Only the first is red, so red at the end cannot come from another frame.
    for (int frame = 0; frame < kFrames; ++frame) {
        clip.setCurrentFrame(frame);
        _app.screen().render();
    }
    clip.setCurrentFrame(0);
    const Pixels shot = _app.screenshot();
    EXPECT_EQ(shot.pixel(50, 50), kRed);
    EXPECT_EQ(shot.pixel(0, 0), kWhite);
}

// Pictures that a bake hands over are packed on another thread; a run may end with some still waiting.
TEST(GpuPacking, PicturesPackedMeanwhileComeBackWholeAndARunMayEndBeforeThey) {
    std::vector<Pixels> pictures;
    std::uint32_t noise = 1;
    for (int index = 0; index < 12; ++index) {
        Pixels& picture = pictures.emplace_back(700 + index, 500);
        // Unsigned overflow wraps, giving noise that leaves little to compress. The two shifts
        // clear the low byte, so blue is 0 throughout.
        for (std::uint32_t& pixel : picture.data()) pixel = (noise = noise * 1664525 + 1013904223) >> 8 << 8;
    }
    std::vector<std::shared_ptr<Texture>> textures;
    {
        const support::TestRun run;
        // A copy is handed over and the original kept for comparing. The pixels are asked for
        // right afterwards, when some pictures may not be packed yet.
        for (const Pixels& picture : pictures) textures.push_back(Texture::fromPixels(Pixels(picture)));
        for (std::size_t index = 0; index < pictures.size(); ++index) {
            ASSERT_TRUE(std::ranges::equal(textures[index]->pixels()->data(), pictures[index].data()))
                << index;
        }
        // The run ends directly after this batch, while the textures live on outside it; the last
        // one must still know its width, 700 + 11.
        for (const Pixels& picture : pictures) textures.push_back(Texture::fromPixels(Pixels(picture)));
    }
    EXPECT_EQ(textures.back()->width(), 711);
}

TEST(GpuFlatPictures, AWideFlatMiddleLeavesNoSeamOrHole) {
    const support::TestRun run({.screenSize = {400, 400}});
    Application& app = Application::current();
    const auto display =
        Display::create([] { return std::make_shared<Sprite>(); }, app.stage(), {0, 0, 400, 400});
    display->stage().addChild(std::make_shared<Image>(Texture::fromPixels({400, 400, kRed})));
    const auto sheet = std::make_shared<Image>(Texture::fromPixels({300, 300, kGreen}));
    sheet->setX(50);
    sheet->setY(40);
    display->stage().addChild(sheet);

    for (const auto& [blendMode, color] :
         {std::pair{BlendMode::normal, kGreen}, {BlendMode::add, kRed | kGreen}}) {
        sheet->setBlendMode(blendMode);
        Pixels expected(400, 400, kRed);
        expected.fillRect({50, 40, 300, 300}, color);
        // An exact comparison of the whole screen: a gap in the green sheet would let the red
        // behind it through.
        EXPECT_TRUE(app.screenshot() == expected);
    }
}

// Opaque, translucent and clear squares, laid out so that their parts meet at corners of unequal sides.
TEST(GpuPictureParts, ATurnedPictureOfMixedCoverHasNoHoleOrTwiceBlendedPixel) {
    constexpr int kSide = 64;
    constexpr int kScreenSide = 600;
    constexpr std::uint32_t kTranslucent = 0x8000FF00;
    const support::TestRun run({.screenSize = {kScreenSide, kScreenSide}});
    Application& app = Application::current();
    const auto display = Display::create([] { return std::make_shared<Sprite>(); }, app.stage(),
                                         {0, 0, kScreenSide, kScreenSide});
    display->stage().addChild(std::make_shared<Image>(Texture::fromPixels({kScreenSide, kScreenSide, kRed})));

    Pixels picture(4 * kSide, 4 * kSide, kTranslucent);
    // Three green squares form an L around the middle, one corner is clear and the other twelve
    // squares are translucent.
    for (const auto& [column, row] : {std::pair{1, 1}, {2, 1}, {1, 2}})
        picture.fillRect({column * kSide, row * kSide, kSide, kSide}, kGreen);
    picture.fillRect({3 * kSide, 3 * kSide, kSide, kSide}, 0);
    const auto image = std::make_shared<Image>(Texture::fromPixels(picture));
    image->setX(kScreenSide / 2.0);
    image->setY(20);
    display->stage().addChild(image);

    // Only pixels well inside a square of one colour, where filtering mixes in no other.
    const auto colourAround = [&](Point point) -> std::optional<std::uint32_t> {
        std::optional<std::uint32_t> colour;
        for (const int dx : {-2, 0, 2}) {
            for (const int dy : {-2, 0, 2}) {
                const int x = static_cast<int>(std::floor(point.x)) + dx;
                const int y = static_cast<int>(std::floor(point.y)) + dy;
                // The bounds are tested first, so pixel() is not called outside the picture. The
                // first probe sets the colour and the other eight must match it; otherwise the
                // point is too near an edge to judge.
                if (!picture.rect().intersected({x, y, 1, 1}).isEmpty() &&
                    colour.value_or(picture.pixel(x, y)) == picture.pixel(x, y)) {
                    colour = picture.pixel(x, y);
                } else {
                    return std::nullopt;
                }
            }
        }
        return colour;
    };
    for (const auto& [scale, rotation] : {std::pair{1.37, 0.3}, {1.13, 0.71}, {0.87, 1.09}, {1.61, 0.17}}) {
        image->setScaleX(scale);
        image->setScaleY(scale);
        image->setRotation(rotation);
        const Matrix screenToPicture = image->matrix().inverted();
        const Pixels shot = app.screenshot();
        int opaque = 0;
        int translucent = 0;
        for (int y = 0; y < kScreenSide; ++y) {
            for (int x = 0; x < kScreenSide; ++x) {
                // Works backwards from the centre of each screen pixel to the picture, so the
                // expected colour does not depend on how the picture is split into parts.
                const auto colour = colourAround(screenToPicture.apply(Point{x + 0.5, y + 0.5}));
                if (!colour || *colour == 0) continue;
                const bool isOpaque = *colour == kGreen;
                (isOpaque ? opaque : translucent) += 1;
                // Green at alpha 0x80 over red leaves 0x7F of red and adds 0x80 of green. A hole
                // would show 0xFF of red and a second blending about 0x3F, both far beyond the
                // tolerance.
                ASSERT_THAT(shot.pixel(x, y), IsAbout(isOpaque ? 0x00FF00U : 0x7F8000U))
                    << x << "," << y << " turned by " << rotation;
            }
        }
        // Guards against passing because nearly all pixels were skipped as lying close to an edge.
        EXPECT_GT(opaque, kSide * kSide);
        EXPECT_GT(translucent, 4 * kSide * kSide);
    }
}

TEST_F(GpuRendering, ShowsOnlyWhatIsVisibleAndWithinTheViewport) {
    auto& block = addBlock(300, 300, kRed);
    EXPECT_EQ(litArea(), (PixelRect{0, 0, 200, 100}));
    // A position that is not a number must simply draw nothing. It is set back to 0 below, so that
    // the last check depends on visibility alone.
    block.setX(std::nan(""));
    EXPECT_TRUE(litArea().isEmpty());
    block.setX(0);
    _display->stage().setVisible(false);
    EXPECT_TRUE(litArea().isEmpty());
}

TEST_F(GpuRendering, BlendsByAlphaOrAdds) {
    // All cases lie over red 0x80. Alphas multiply: 0x80 under a group alpha of 0.5 is a quarter,
    // so normal blending keeps three quarters of the red, 0x60, and adds green 0x40, while add
    // keeps the full 0x80.
    const struct {
        std::uint32_t color;
        double alpha;
        BlendMode mode;
        std::uint32_t expected;
    } cases[] = {
        {kGreen, 1, BlendMode::normal, 0x00FF00},     {kGreen, 0.5, BlendMode::normal, 0x408000},
        {0x8000FF00, 1, BlendMode::normal, 0x408000}, {0x8000FF00, 0.5, BlendMode::normal, 0x604000},
        {kGreen, 1, BlendMode::add, 0x80FF00},        {0x8000FF00, 0.5, BlendMode::add, 0x804000},
    };
    addBlock(10, 10, 0xFF800000);
    auto& group = add<Sprite>();
    for (const auto& [color, alpha, mode, expected] : cases) {
        group.removeChildren();
        group.addChild(std::make_shared<Image>(Texture::fromPixels({10, 10, color})));
        // Alpha and blend mode are set on the group and not on the image, so both have to reach
        // the child.
        group.setAlpha(alpha);
        group.setBlendMode(mode);
        EXPECT_THAT(_app.screenshot().pixel(5, 5), IsAbout(expected)) << std::hex << expected;
    }
}

TEST_F(GpuRendering, SmoothsEachImageAsItAsksAndLeavesNoDarkFringe) {
    Pixels dot(3, 3);
    dot.fillRect({1, 1, 1, 1}, kWhite);
    const auto texture = Texture::fromPixels(dot);
    const auto addDot = [&](double x, Smoothing smoothing) {
        auto& image = add<Image>(texture);
        image.setX(x);
        image.setScaleX(10);
        image.setScaleY(10);
        image.setSmoothing(smoothing);
    };
    // White lies beneath the first dot. If the colour of the clear pixels around the dot were
    // mixed in, its soft edge would darken this.
    addBlock(30, 30, kWhite);
    addDot(0, Smoothing::bilinear);
    addDot(30, Smoothing::none);
    addDot(60, Smoothing::bilinear);

    const Pixels shot = _app.screenshot();
    for (int x = 0; x < 30; ++x) EXPECT_THAT(shot.pixel(x, 15), IsAbout(kWhite)) << x;
    // Scaled by 10 from x = 30, the white pixel begins exactly at 40, and without smoothing the
    // change is sharp. The third dot shares the texture but must be smooth again, hence grey at
    // 69, just before its edge at 70.
    EXPECT_EQ(shot.pixel(39, 15), kBlack);
    EXPECT_EQ(shot.pixel(40, 15), kWhite);
    EXPECT_THAT(shot.pixel(69, 15), testing::AllOf(testing::Gt(kBlack), testing::Lt(kWhite)));
}

TEST_F(GpuRendering, LiesBeneathTheClassicStageAsThatChanges) {
    addBlock(100, 100, kRed);
    const auto square = std::make_shared<classic::Sprite>();
    square->graphics().beginFill(0x00FF00, 0.5);
    square->graphics().drawRect(0, 0, 10, 10);
    square->graphics().endFill();
    _display->overlay().addChild(square);
    EXPECT_THAT(_app.screenshot().pixel(5, 5), IsAbout(0x808000U));

    square->setX(50);
    const Pixels shot = _app.screenshot();
    // Exactly red again, so nothing of the square remains where it was before the move.
    EXPECT_EQ(shot.pixel(5, 5), kRed);
    EXPECT_THAT(shot.pixel(55, 5), IsAbout(0x808000U));
}

TEST_F(GpuRendering, CentresTextAndShrinksItToItsBox) {
    auto& field = add<TextField>(160, 40, "HOH", "Arial", 24, 0xFFFFFF);
    field.setAutoScale(true);
    const PixelRect word = litArea();
    // The word reads the same both ways, so the middle of its ink should be the middle of the 160
    // by 40 box.
    EXPECT_NEAR(word.x + word.width / 2.0, 80, 2);
    EXPECT_NEAR(word.y + word.height / 2.0, 20, 2);

    field.setText("HOHOHO HOHOHO HOHOHO HOHOHO");
    const PixelRect sentence = litArea();
    EXPECT_GT(sentence.width, word.width);
    EXPECT_TRUE(sentence.x > 0 && sentence.y > 0 && sentence.right() < 160 && sentence.bottom() < 40);
}

TEST_F(GpuRendering, RasterisesTextAgainOnlyWhenItsLookChanges) {
    auto& field = add<TextField>(160, 40, "12", "Arial", 24, 0xFFFFFF);
    const auto ink = [&] { return _app.screen().collectQuads().at(0).picture; };
    const auto first = ink();
    field.setText("12");
    field.setX(7);
    field.setAlpha(0.5);
    // Setting an equal text, moving and fading keep the very same picture; a new colour needs
    // another.
    EXPECT_EQ(ink(), first);
    field.setColor(0xFF0000);
    EXPECT_NE(ink(), first);
}

TEST_F(GpuRendering, ShowsStatisticsInTheCornerWhenAsked) {
    _display->setShowsStatistics(true);
    EXPECT_FALSE(litArea().isEmpty());
    _display->setShowsStatistics(false);
    EXPECT_TRUE(litArea().isEmpty());
}

}  // namespace
}  // namespace platform::gpu
