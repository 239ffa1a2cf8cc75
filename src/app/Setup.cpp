/*
 * Turns command-line text and the process's environment into the values a run starts from, and
 * rejects what it cannot use by throwing. The functions share no state, so they can be called in
 * any order; readDescriptor leans on appDirectory only when it is given no path. Each error
 * message names the option or file concerned, since the caller prints it as it stands.
 */
#include "app/Setup.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <pugixml.hpp>

#include "platform/runtime/RuntimeOptions.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Files.h"

namespace app {
namespace {

// Gives 0 for anything but one whole number. Empty text and a number too big for an int leave side
// at its initial 0, while "12a" stops the parser before the end and so fails the comparison.
int parseSide(const std::string& text) {
    int side = 0;
    const char* last = text.data() + text.size();
    return std::from_chars(text.data(), last, side).ptr == last ? side : 0;
}

// Ours is half a kilobyte; whatever is far longer is not one, and may be a device that never ends.
constexpr std::size_t kLongestDescriptor = 1 << 20;  // bytes

// The base directory rules say to ignore a relative path.
const char* absolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] == '/' ? value : nullptr;
}

}  // namespace

platform::Size parseScreenSize(std::string_view text) {
    const auto sides = platform::split(text, 'x');
    // Both ends are read before the count is checked: "800" gives 800 by 800 and "1x2x3" gives 1
    // by 3, and only the test of sides.size() turns them away.
    const platform::Size size{parseSide(sides.front()), parseSide(sides.back())};
    if (sides.size() != 2 || !platform::isUsableScreenSize(size)) {
        throw std::invalid_argument(
            "--size: expected WxH, each from " + std::to_string(platform::kShortestScreenSide) + " to " +
            std::to_string(platform::kLongestScreenSide) + ", not '" + std::string(text) + "'");
    }
    return size;
}

std::string appDirectory() {
    // Linux keeps this link to the running executable, so the result does not depend on the
    // working directory. read_symlink throws when the link cannot be read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::string defaultStorageDirectory() {
    if (const char* data = absolutePathIn("XDG_DATA_HOME")) return std::string(data) + "/mirelop";
    if (const char* home = absolutePathIn("HOME")) return std::string(home) + "/.local/share/mirelop";
    throw std::runtime_error("there is no home folder to save in; name a folder with --storage");
}

std::string readDescriptor(const std::string& path) {
    const std::string file = path.empty() ? appDirectory() + "/application.xml" : path;
    std::string text = platform::readFile(file, kLongestDescriptor);
    // The parse is only a check: the document is a temporary, and load_buffer works on its own
    // copy, so the text returned is the file's, unchanged.
    const pugi::xml_parse_result result = pugi::xml_document().load_buffer(text.data(), text.size());
    if (!result) {
        throw std::runtime_error("the descriptor " + file + " is malformed at byte " +
                                 std::to_string(result.offset) + ": " + result.description());
    }
    return text;
}

void printTrace(std::string_view line) {
    // A string_view need not end in a zero byte, so the length is passed explicitly. The flush
    // lets a line through at once even when the output is a pipe.
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace app
