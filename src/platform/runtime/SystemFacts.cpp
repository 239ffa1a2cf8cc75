/*
 * Gathers facts about the machine and the process from the environment, uname, the current screen
 * and /proc, and tunes how the C library's allocator returns memory to the system. The facts are
 * read afresh at each call, and systemFacts() needs a current Application.
 */
#include "platform/runtime/SystemFacts.h"

#include <cstdlib>
#include <fstream>

#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "platform/runtime/Application.h"
#include "platform/runtime/Screen.h"

namespace platform {
namespace {

#ifdef NDEBUG
constexpr bool kIsDebuggingBuild = false;
#else
constexpr bool kIsDebuggingBuild = true;
#endif

constexpr int kLargeBlockBytes = 1 << 20;

std::string language() {
    // The first variable that is set and not empty decides, in the order of precedence that POSIX
    // gives them.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        const std::string locale = value;
        // Cuts off territory, encoding and modifier: "de_AT.UTF-8" gives "de". Without any of
        // these marks the whole text is kept.
        const std::string code = locale.substr(0, locale.find_first_of("_.@"));
        return code == "C" || code == "POSIX" ? "en" : code;
    }
    return "en";
}

}  // namespace

SystemFacts systemFacts() {
    utsname system{};
    uname(&system);
    const Screen& screen = Application::current().screen();
    return {.manufacturer = std::string("Mirelop ") + system.sysname,
            .language = language(),
            .os = std::string(system.sysname) + ' ' + system.release,
            .playerType = "Desktop",
            .version = MIRELOP_VERSION,
            .screenResolution = screen.size(),
            .screenDpi = screen.window() != nullptr ? screen.window()->dpi() : Window::kStandardDpi,
            .isDebugger = kIsDebuggingBuild};
}

std::size_t memoryInUse() {
    std::size_t mappedPages = 0;
    std::size_t residentPages = 0;
    // The counts are in pages, hence the multiplication below: 1000 resident pages of 4096 bytes
    // make 4096000. If the file cannot be opened, the result is 0.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

void returnFreedMemory() {
    malloc_trim(0);
}

// Fixing the one fixes the other, which would then be small enough to give memory back and take it again
// many times a frame. Twice the first is the allocator's own measure.
void mapLargeBlocksApart() {
    // Blocks from 1 MiB up are mapped on their own where possible, so freeing one gives its memory
    // back at once.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, 2 * kLargeBlockBytes);
}

}  // namespace platform
