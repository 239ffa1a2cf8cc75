/*
 * Checks embedded files by using them: a module has to load as a symbol library, and two images
 * have to decode to the expected sizes and colours.
 */
#include <string_view>

#include <gtest/gtest.h>

#include "platform/classic/SymbolLibrary.h"

namespace artpack {

platform::EmbeddedFiles madeFiles();

namespace {

using platform::classic::PixelRect;
using platform::classic::Pixels;

std::string_view made(std::string_view name) {
    return platform::embeddedBytes(madeFiles(), name);
}

TEST(Artpack, PacksAModuleThatTheAppCanLoad) {
    const auto root = platform::classic::SymbolLibrary::fromArtwork(made("card.module")).create("root");
    EXPECT_EQ(root->getChildByName("card")->width(), 10);
}

TEST(Artpack, RendersAnSvgFileAtItsOwnSize) {
    const Pixels mist = Pixels::decode(made("mist.png"));
    EXPECT_EQ(mist.rect(), (PixelRect{0, 0, 40, 30}));
    EXPECT_EQ(mist.pixel(20, 15), 0xFF0000FF);
}

TEST(Artpack, RendersASymbolOverABackgroundCutToItsBounds) {
    const Pixels poster = Pixels::decode(made("poster.jpg"));
    // The shift binds more tightly than the `&`, so 0x12345678 gives 0x56.
    const auto green = [&](int x, int y) { return poster.pixel(x, y) >> 8 & 0xFF; };
    EXPECT_EQ(poster.rect(), (PixelRect{0, 0, 80, 60}));
    // Limits instead of exact values, as JPEG compression shifts colours a little.
    EXPECT_GT(green(40, 30), 240U);
    EXPECT_LT(green(10, 10), 15U);
    EXPECT_GT(poster.pixel(10, 10) & 0xFF, 240U);
}

}  // namespace
}  // namespace artpack
