#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include <CLI/CLI.hpp>

#include "app/Setup.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Signals.h"
#include "qvgamewrapper/Start.h"

#ifdef __SANITIZE_ADDRESS__
// The message bus library that the window system loads keeps a buffer until the process ends, which the
// leak checker would count against us at every exit from a real desktop.
extern "C" [[gnu::visibility("default"), gnu::used]] const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif

namespace {

using platform::RuntimeOptions;

/// Gives nothing when the command line asked only for the help or the version, which it has printed.
std::optional<RuntimeOptions> readOptions(int argc, char** argv) {
    RuntimeOptions options{.clock = platform::Clock::Kind::real};
    std::optional<std::string> size;
    std::string descriptor;
    std::string pointer = "touch";
    bool traces = false;

    CLI::App line("Roll the eye home to its monster.", "mirelop");
    line.add_option("--size", size, "The size of the window (1280x720)")->option_text("WxH");
    line.add_flag("--fullscreen", options.isFullScreen, "Fill the display");
    line.add_option("--descriptor", descriptor, "Another application descriptor")->option_text("FILE");
    line.add_option("--storage", options.storageDirectory, "Another folder for saves")->option_text("DIR");
    line.add_option("--pointer", pointer, "Follow the mouse only while its button is down, or always")
        ->check(CLI::IsMember({"touch", "mouse"}))
        ->option_text("touch|mouse");
    line.add_flag("--console", options.offersSecondWindow, "Show the test console in a second window");
    line.add_flag("--trace", traces, "Print the trace channel");
    line.set_version_flag("--version", "mirelop " MIRELOP_VERSION, "Print the version and exit");
    try {
        line.parse(argc, argv);
    } catch (const CLI::Success& request) {
        line.exit(request);
        return std::nullopt;
    }

    if (size) options.screenSize = app::parseScreenSize(*size);
    if (pointer == "mouse") options.pointer = RuntimeOptions::Pointer::mouse;
    if (traces) options.onTrace = app::printTrace;
    if (options.storageDirectory.empty()) options.storageDirectory = app::defaultStorageDirectory();
    options.appDirectory = app::appDirectory();
    options.descriptor = app::readDescriptor(descriptor);
    return options;
}

int run(RuntimeOptions options) {
    platform::closeOnSignals();
    platform::Runtime runtime(std::move(options));
    // The window opens first, so that without a display nothing else is begun.
    platform::Application::current();
    qvgamewrapper::start();
    return runtime.loop().run();
}

}  // namespace

int main(int argc, char** argv) {
    int exitCodeOfError = app::kExitBadUsage;
    try {
        auto options = readOptions(argc, argv);
        exitCodeOfError = app::kExitFailure;
        return options ? run(std::move(*options)) : 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mirelop: %s\n", error.what());
        return exitCodeOfError;
    }
}
