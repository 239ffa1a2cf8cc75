#include "platform/net/Browser.h"

#include <algorithm>
#include <array>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Text.h"

namespace platform {
namespace {

constexpr std::array<std::string_view, 3> kRefusedSchemes{"file", "javascript", "data"};

// A scheme begins with a letter, so a link that passes can be taken neither for an option nor for a path.
bool isOpenable(const std::string& link) {
    const std::string scheme = toLower(link.substr(0, link.find(':')));
    const auto isControl = [](unsigned char c) { return c < ' '; };
    return !scheme.empty() && scheme.size() < link.size() && scheme[0] >= 'a' && scheme[0] <= 'z' &&
           scheme.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+-.") == scheme.npos &&
           std::count(kRefusedSchemes.begin(), kRefusedSchemes.end(), scheme) == 0 &&
           std::none_of(link.begin(), link.end(), isControl);
}

class Opener {
public:
    void open(std::string link) {
        std::erase_if(_children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
        std::string program = "xdg-open";
        const std::array<char*, 3> arguments{program.data(), link.data(), nullptr};
        pid_t child = 0;
        if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) == 0) {
            _children.push_back(child);
        }
    }

private:
    std::vector<pid_t> _children;
};

}  // namespace

bool openInBrowser(const std::string& link) {
    if (!isOpenable(link)) {
        trace("browser refused: " + link);
        return false;
    }
    trace("browser: " + link);
    Runtime& runtime = Runtime::current();
    if (!runtime.loop().clock().isVirtual()) runtime.facility<Opener>().open(link);
    return true;
}

}  // namespace platform
