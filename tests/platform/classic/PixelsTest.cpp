/*
 * Checks the pixel store by itself: ink bounds, cropping and copying across edges, scaling, and
 * saving and decoding. Files are written to a temporary folder and read back as bytes, which the
 * decoding tests use whole, cut short or altered.
 */
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Scene.h"
#include "platform/runtime/TemporaryFolder.h"

namespace platform::classic {
namespace {

// The ending of the name decides between PNG and JPEG. The folder has to outlive the reading, and
// the bytes are returned as a copy.
std::string encoded(const Pixels& pixels, const std::string& name) {
    const TemporaryFolder folder;
    pixels.save(folder.path() + "/" + name);
    std::ostringstream bytes;
    bytes << std::ifstream(folder.path() + "/" + name, std::ios::binary).rdbuf();
    return bytes.str();
}

TEST(Pixels, FindsTheBoundsOfEvenTheFaintestInk) {
    Pixels pixels(40, 30);
    EXPECT_EQ(pixels.alphaBounds(), PixelRect{});
    pixels.fillRect({20, 3, 1, 1}, 0x01000000);
    EXPECT_EQ(pixels.alphaBounds(), (PixelRect{20, 3, 1, 1}));
    pixels.fillRect({39, 10, 1, 1}, kRed);
    pixels.fillRect({0, 29, 1, 1}, kRed);
    // The ink touches the first and last columns and the last row: y runs from 3 to 30, a height
    // of 27.
    EXPECT_EQ(pixels.alphaBounds(), (PixelRect{0, 3, 40, 27}));
}

TEST(Pixels, LeavesOutWhatLiesBeyondEitherImage) {
    Pixels source(4, 4);
    // Of the columns -5..1 just 0 and 1 exist, so the source is red on its left half and clear on
    // its right.
    source.fillRect({-5, -5, 7, 100}, kRed);
    const Pixels framed = source.cropped({-1, -1, 6, 6});
    EXPECT_EQ(framed.alphaBounds(), (PixelRect{1, 1, 2, 4}));

    Pixels target(3, 3, kBlue);
    target.copyPixels(source, source.rect(), -1, 2);
    EXPECT_EQ(target.pixel(0, 1), kBlue);
    EXPECT_EQ(target.pixel(0, 2), kRed);
    // Copying replaces and does not blend, so a clear source pixel wipes out the blue.
    EXPECT_EQ(target.pixel(1, 2), 0U);
    EXPECT_EQ(target.pixel(3, 0), 0U);
    EXPECT_THROW(Pixels(-1, 1), std::length_error);
}

TEST(Pixels, ScalesAPictureWithoutFadingItsEdges) {
    Pixels target(30, 4);
    target.draw(Pixels(10, 10, kGreen), Matrix::scaling(3, 0.4));
    EXPECT_EQ(target, Pixels(30, 4, kGreen));
}

TEST(Pixels, SurvivesBeingSavedAndDecoded) {
    Pixels pixels(16, 8, kBlue);
    // JPEG is lossy and has no alpha, so it is tried with a tolerance and before the
    // half-transparent pixel is added.
    EXPECT_EQ(countDifferent(Pixels::decode(encoded(pixels, "a.jpg")), pixels, 4), 0);
    pixels.fillRect({3, 2, 1, 1}, 0x80FF0000);
    const Pixels decoded = Pixels::decode(encoded(pixels, "a.png"));
    EXPECT_EQ(decoded, pixels);
    // The store holds colours multiplied by their alpha, row by row: red 0xFF at alpha 0x80
    // becomes 0x80, in row 2, column 3 of 16.
    EXPECT_EQ(decoded.data()[2 * 16 + 3], 0x80800000);
}

TEST(Pixels, RefusesForeignCutOffAndOversizedPictures) {
    const std::string png = encoded(Pixels(16, 8, kBlue), "a.png");
    const std::string jpeg = encoded(Pixels(16, 8, kBlue), "a.jpg");
    for (const std::string& bytes :
         {std::string(), std::string("GIF89a"), png.substr(0, 14), png.substr(0, 50), jpeg.substr(0, 30)}) {
        EXPECT_THROW(Pixels::decode(bytes), std::runtime_error) << bytes.size();
    }
    // A PNG keeps its width and height as big-endian numbers from byte 16 on, here both 0x3000 =
    // 12288. The length of 8 is spelled out because the text contains zero bytes.
    const std::string hugePng = std::string(png).replace(16, 8, std::string("\0\0\x30\0\0\0\x30\0", 8));
    // In a JPEG the size lies 5 bytes after the start of the frame marker, past its length and
    // precision. Both sides become 0x3001 = 12289.
    const std::string hugeJpeg = std::string(jpeg).replace(jpeg.find("\xFF\xC0") + 5, 4, "\x30\x01\x30\x01");
    for (const std::string& bytes : {hugePng, hugeJpeg}) {
        EXPECT_THAT([&] { Pixels::decode(bytes); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("too large")));
    }
}

}  // namespace
}  // namespace platform::classic
