/*
 * Offers two independent ways to name a device: a printable double checksum of a given text, and
 * an identifier found on or stored on the device. The second prefers a network interface and
 * touches the storage directory only when none fits.
 */
#include "qvgamewrapper/bridges/DeviceIdentifier.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Files.h"
#include "qvgamewrapper/bridges/Adler.h"
#include "qvgamewrapper/bridges/CRC32.h"

namespace qvgamewrapper {
namespace {

constexpr std::ptrdiff_t kMinStoredCharacters = 3;
constexpr std::size_t kMinGeneratedCharacters = 128;

std::ptrdiff_t countCharacters(std::string_view utf8) {
    // Skips UTF-8 continuation bytes (10xxxxxx), so a two-byte letter counts once.
    return std::count_if(utf8.begin(), utf8.end(), [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
}

std::string generateText() {
    std::string text;
    while (text.size() < kMinGeneratedCharacters) text += platform::numberToText(platform::random() * 0x1p32);
    std::replace(text.begin(), text.end(), '.', '-');
    return text;
}

}  // namespace

std::string DeviceIdentifier::hash(std::string_view source) {
    CRC32 crc;
    crc.writeString(source);
    // Eight digits, a hyphen, eight digits and the closing zero make exactly 18.
    std::array<char, 18> text{};
    std::snprintf(text.data(), text.size(), "%08X-%08X", crc.getValue(), Adler::stringChecksum(source));
    return text.data();
}

std::string DeviceIdentifier::getUniqueID(const std::vector<platform::NetworkInterface>& interfaces) {
    for (const platform::NetworkInterface& candidate : interfaces) {
        if (candidate.active && !candidate.hasParent) return candidate.hardwareAddress;
    }

    const std::string path = platform::storagePath(".uniqid");
    std::string text = platform::fileExists(path) ? platform::readFile(path) : "";
    // A missing, empty or too short file is replaced; writing the new text before returning it
    // keeps later calls on the same identifier.
    if (countCharacters(text) < kMinStoredCharacters) {
        text = generateText();
        platform::writeFile(path, text);
    }
    return text;
}

}  // namespace qvgamewrapper
