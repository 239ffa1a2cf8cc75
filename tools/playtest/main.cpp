/*
 * Reads the command line and the script, then starts the app in a runtime and plays the script
 * against it. The script is parsed before the runtime exists, so a mistake in it is reported
 * without starting the app. main() turns exceptions from either stage into a message and an exit
 * code that tells the stages apart.
 */
#include <cstdint>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/Setup.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Signals.h"
#include "platform/runtime/TemporaryFolder.h"
#include "platform/storage/Files.h"
#include "playtest/Player.h"
#include "qvgamewrapper/Start.h"

namespace {

struct Playtest {
    platform::RuntimeOptions options;
    playtest::Script script;
};

/// Gives nothing when the command line asked only for the help, which it has printed.
std::optional<Playtest> readCommandLine(int argc, char** argv) {
    platform::RuntimeOptions options;
    std::optional<std::string> size;
    std::string descriptor;
    std::uint64_t seed = 1;
    std::string script;

    CLI::App line("Plays a script against the app, with no window and on the virtual clock.", "playtest");
    line.add_option("--size", size, "The size of the screen (1280x720)")->option_text("WxH");
    line.add_option("--descriptor", descriptor, "Another application descriptor")->option_text("FILE");
    line.add_option("--storage", options.storageDirectory, "A folder for saves (a temporary one)")
        ->option_text("DIR");
    line.add_option("--seed", seed, "The seed of the random numbers (1)")->option_text("N");
    line.add_option("SCRIPT", script, "A file with one command a line")->required();
    try {
        line.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // CLI11 reports a request for help by throwing, and exit() prints the text. Real mistakes
        // are not caught here and go on to main().
        line.exit(request);
        return std::nullopt;
    }

    // Without --size the runtime's own default stands.
    if (size) options.screenSize = app::parseScreenSize(*size);
    options.seed = seed;
    options.appDirectory = app::appDirectory();
    options.descriptor = app::readDescriptor(descriptor);
    return Playtest{std::move(options), playtest::parseScript(platform::readFile(script))};
}

void run(Playtest test) {
    platform::closeOnSignals();
    // Declared before the runtime, and so destroyed after it: the folder lasts as long as the app
    // may use it. It is made only if no --storage was given.
    std::optional<platform::TemporaryFolder> storage;
    if (test.options.storageDirectory.empty()) test.options.storageDirectory = storage.emplace().path();
    // The trace callback and the player both refer to this vector, so it too has to outlive the
    // runtime.
    std::vector<std::string> traceLines;
    test.options.onTrace = [&](std::string_view line) { app::printTrace(traceLines.emplace_back(line)); };

    const platform::Runtime runtime(std::move(test.options));
    qvgamewrapper::start();
    playtest::Player(traceLines).play(test.script);
}

}  // namespace

int main(int argc, char** argv) {
    int exitCodeOfError = app::kExitBadUsage;
    try {
        auto test = readCommandLine(argc, argv);
        // The command line and the script have been accepted by now, so an error from here on is a
        // failure of the run and not bad usage.
        exitCodeOfError = app::kExitFailure;
        if (test) run(std::move(*test));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "playtest: %s\n", error.what());
        return exitCodeOfError;
    }
}
