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

// The web's two, and the stores' own: Google Play's and Amazon's app pages, the Nook and Nabi details
// links and SnappCloud's app place. Any other scheme would start whatever program the desktop has
// registered for it, on the word of a page from a server.
constexpr std::array<std::string_view, 7> kOpenableSchemes{"http",        "https",       "market",  "amzn",
                                                           "nookdetails", "nabidetails", "appplace"};

bool isOpenable(const std::string& link) {
    const auto colon = link.find(':');
    if (colon == std::string::npos) return false;
    const std::string scheme = toLower(link.substr(0, colon));
    const auto isControl = [](unsigned char c) { return c < ' ' || c == 0x7F; };
    return std::count(kOpenableSchemes.begin(), kOpenableSchemes.end(), scheme) != 0 &&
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
