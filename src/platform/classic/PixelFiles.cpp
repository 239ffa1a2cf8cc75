/*
 * Turns the bytes of a PNG or JPEG into an image and writes an image to disk, with SDL_image doing
 * the coding. Decoding goes in stages: the signature picks the format, the header gives the size,
 * and the decoder runs once that size is within the limits. SDL's surfaces hold plain colours
 * while the image stores premultiplied ones, so both directions convert.
 */
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <SDL_image.h>

// SDL_image 2.8 leaks the picture that it was filling when a JPEG breaks off part-way.
#if defined(__SANITIZE_ADDRESS__) && SDL_IMAGE_VERSION_ATLEAST(2, 8, 0)
#define MIRELOP_JPEG_DECODER_LEAKS
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/classic/Pixels.h"

namespace platform::classic {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view kJpegSignature = "\xFF\xD8\xFF";
constexpr int kJpegQuality = 92;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes the most significant byte first: 00 00 01 2C gives 300. The bounds check turns a file that
// ends early into an error.
std::int64_t bigEndian(std::string_view bytes, std::size_t offset, std::size_t length) {
    if (offset + length > bytes.size()) throw std::runtime_error("The picture is cut off.");
    std::int64_t number = 0;
    // Without the cast, a byte such as 0x89 would be negative where char is signed, and would
    // spoil the bits above it.
    for (const char byte : bytes.substr(offset, length))
        number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

// The leak above is the library's to mend: the leak checker looks away during that one call, and sees
// everything else that a broken picture could make us lose.
SDL_Surface* decodeJpeg(SDL_RWops* stream) {
#ifdef MIRELOP_JPEG_DECODER_LEAKS
    // This has to be a named object: a temporary would be gone before the call below.
    const __lsan::ScopedDisabler lookingAway;
#endif
    return IMG_LoadJPG_RW(stream);
}

// The size that the header claims, known before anything is decoded. A PNG side takes four bytes,
// so 64 bits keep it from turning negative.
struct DeclaredSize {
    std::int64_t width;
    std::int64_t height;
};

DeclaredSize pngSize(std::string_view bytes) {
    // These reads come first because they prove that 24 bytes are there; on fewer than 12,
    // `substr` would throw std::out_of_range instead.
    const DeclaredSize size{bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
    if (bytes.substr(12, 4) != "IHDR") throw std::runtime_error("The picture has no header.");
    return size;
}

// A JPEG is a row of marked segments, one of which starts the frame.
DeclaredSize jpegSize(std::string_view bytes) {
    for (std::size_t offset = 2; bigEndian(bytes, offset, 1) == 0xFF;) {
        const std::int64_t marker = bigEndian(bytes, offset + 1, 1);
        // The search ends here at the latest with 0xDA, where the scan data begins: the frame has
        // to come before it.
        if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA)) break;
        const bool startsFrame = marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        // The frame stores its height before its width.
        if (startsFrame) return {bigEndian(bytes, offset + 7, 2), bigEndian(bytes, offset + 5, 2)};
        // The length counts its own two bytes but not the marker's: from 2, a length of 16 leads
        // to 20. A second 0xFF is padding, so the step is one byte.
        offset += marker == 0xFF ? 1 : 2 + bigEndian(bytes, offset + 2, 2);
    }
    throw std::runtime_error("The picture has no header.");
}

}  // namespace

bool Pixels::isPicture(std::string_view bytes) {
    return bytes.starts_with(kPngSignature) || bytes.starts_with(kJpegSignature);
}

Pixels Pixels::decode(std::string_view bytes) {
    if (!isPicture(bytes)) throw std::runtime_error("The picture is neither a PNG nor a JPEG.");
    const bool isPng = bytes.starts_with(kPngSignature);
    const auto [width, height] = isPng ? pngSize(bytes) : jpegSize(bytes);
    // The sides are tested before the area, so the product is of numbers up to 16384 and cannot
    // overflow. 16384 by 1024 is just allowed.
    if (width > kMaxSide || height > kMaxSide || width * height > kMaxDecodedArea ||
        bytes.size() > std::numeric_limits<int>::max()) {
        throw std::runtime_error("The picture is too large.");
    }

    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    // The loaders leave the stream open; `stream` closes it after the surfaces are freed.
    const Surface decoded(isPng ? IMG_LoadPNG_RW(stream.get()) : decodeJpeg(stream.get()), SDL_FreeSurface);
    const Surface plain(
        decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr,
        SDL_FreeSurface);
    if (!plain) throw std::runtime_error(std::string("The picture cannot be read: ") + SDL_GetError());

    Pixels pixels(plain->w, plain->h);
    SDL_PremultiplyAlpha(plain->w, plain->h, SDL_PIXELFORMAT_ARGB8888, plain->pixels, plain->pitch,
                         SDL_PIXELFORMAT_ARGB8888, pixels._data.data(), plain->w * 4);
    return pixels;
}

void Pixels::save(const std::string& path) const {
    std::vector<std::uint32_t> colors;
    colors.reserve(_data.size());
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) colors.push_back(pixel(x, y));
    }
    // The surface borrows `colors` instead of copying it, so `colors` must outlive it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(colors.data(), _width, _height, 32, _width * 4,
                                                             SDL_PIXELFORMAT_ARGB8888),
                          SDL_FreeSurface);
    const bool isJpeg = path.ends_with(".jpg") || path.ends_with(".jpeg");
    if (!surface || (isJpeg ? IMG_SaveJPG(surface.get(), path.c_str(), kJpegQuality)
                            : IMG_SavePNG(surface.get(), path.c_str())) != 0) {
        throw std::runtime_error("Cannot write " + path + ": " + SDL_GetError());
    }
}

}  // namespace platform::classic
