/*
 * Measures the app and prints each figure beside a limit and a baseline. main reads the figure
 * names, then run fixes the devices and calls the report functions in turn. These ask the Report
 * first what is wanted, so that costly runs are skipped, and hand measuring functions to
 * Measurement, whose take() gives back the result. A std::exception that nothing else handles ends
 * in main, which prints it and picks the exit code.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/Setup.h"
#include "bench/ChildProcess.h"
#include "bench/LevelSurvey.h"
#include "bench/Memory.h"
#include "bench/Report.h"
#include "bench/Waiting.h"

namespace bench {
namespace {

using std::to_string;

constexpr Unit kSeconds{"s", 1, 2};
constexpr Unit kMilliseconds{"ms", 1000, 2};
constexpr Unit kMebibytes{"MiB", 1.0 / (1 << 20), 1};
constexpr Unit kPercent{"%", 100, 2};

constexpr double kOwnTimersSeconds = 6.3;
constexpr double kFrameSeconds = 1.0 / 30;
/// The most that the update and draw walks of a level may take.
constexpr double kWalksSeconds = 0.2e-3;

void reportStartUp(Report& report) {
    if (!report.wants("bake") && !report.wants("start")) return;
    // One bake serves both figures, as the start needs its ownTimers for a baseline. Where only
    // the start was asked for, add drops the bake's row.
    const Bake bake = Measurement(measureBake).take();
    report.add({"bake", kSeconds, bake.work, 0.25 * kOwnTimersSeconds, bake.ownTimers,
                "baking everything, beside the start-up's own timers"});
    if (!report.wants("start")) return;
    report.add({"start", kSeconds, timeToMainMenu(), 1.25 * kOwnTimersSeconds, bake.ownTimers,
                "launch to main menu, beside its own timers"});
}

void reportLevels(Report& report) {
    if (!report.wants("walks") && !report.wants("frame") && !report.wants("build") &&
        !report.wants("restart"))
        return;
    // The first play on a machine compiles the drawing's programs into the disk cache, which a player waits
    // for once and not in every frame; the figures are those of the plays after it.
    Measurement(surveyLevels).take();
    const LevelSurvey survey = Measurement(surveyLevels).take();
    // Gives the whole record of the level with the largest cost, so that the row can name the
    // level; on a tie the earliest level is taken.
    const auto worst = [&](auto cost) { return std::ranges::max(survey, {}, cost); };

    const LevelCosts walks = worst(&LevelCosts::walks);
    report.add({"walks", kMilliseconds, walks.walks, kWalksSeconds, kFrameSeconds,
                "update and draw walks of level " + to_string(walks.level) + ", beside a frame's time"});
    // Chosen by ratio, not by time: 6 ms over a 3 ms backdrop (2.0) outranks 12 ms over 10 ms
    // (1.2). The limit is 1.5 times the same level's backdrop, so when this level passes, every
    // level does.
    const LevelCosts frame =
        worst([](const LevelCosts& costs) { return costs.wholeFrame / costs.backdropFrame; });
    report.add({"frame", kMilliseconds, frame.wholeFrame, 1.5 * frame.backdropFrame, frame.backdropFrame,
                "whole frame of level " + to_string(frame.level) + ", beside its backdrop alone"});
    const LevelCosts build = worst(&LevelCosts::build);
    report.add({"build", kMilliseconds, build.build, 3 * kFrameSeconds, kFrameSeconds,
                "building level " + to_string(build.level) + " anew, beside a frame's time"});
    const LevelCosts restart = worst(&LevelCosts::restart);
    report.add({"restart", kMilliseconds, restart.restart, kFrameSeconds, kFrameSeconds,
                "restarting level " + to_string(restart.level) + ", beside a frame's time"});
}

void reportPause(Report& report) {
    if (!report.wants("paused")) return;
    const ProcessorUse use = Measurement(measureProcessorUse).take();
    report.add({"paused", kPercent, use.paused, 0.01, use.playing, "of a core while paused, beside playing"});
}

void reportGrowth(Report& report, const char* name, const Growth& growth, const std::string& rounds) {
    const std::string what = "most memory of the last " + to_string(kFirstRounds) + " of " + rounds;
    // Memory may grow by 5%: 100 MiB after the first rounds allows 105 MiB at the end.
    report.add({name, kMebibytes, growth.afterAll, 1.05 * growth.afterFirstRounds, growth.afterFirstRounds,
                what + ", beside the first"});
}

// These are long and depend on no clock, so they run side by side.
void reportMemory(Report& report) {
    std::optional<Measurement<Growth>> restarts;
    std::optional<Measurement<Growth>> loads;
    // Held in optionals that outlive these lines: what starts here is collected by take() further
    // down, after the peak.
    if (report.wants("restarts")) restarts.emplace(growthOverRestarts);
    if (report.wants("loads")) loads.emplace(growthOverGameLoads);

    if (report.wants("peak")) {
        const double empty = Measurement(peakOfEmptyWindow).take();
        report.add({"peak", kMebibytes, Measurement(peakOfPlayThrough).take(), 2 * empty, empty,
                    "peak memory of a play-through, beside an empty window"});
    }
    if (restarts) reportGrowth(report, "restarts", restarts->take(), to_string(kRestarts) + " restarts");
    if (loads) reportGrowth(report, "loads", loads->take(), to_string(kGameLoads) + " loads from the picker");
}

/// The same devices on every machine: OpenGL in software with no display, and sound that goes nowhere.
void chooseDevices() {
    // The last argument replaces a value already set in the environment. This has to come before
    // the first measurement, as child processes inherit the variables when they are made.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

/// Gives nothing when the command line asked only for the help, which it has printed.
std::optional<std::vector<std::string>> readNames(int argc, char** argv) {
    std::vector<std::string> names;
    CLI::App line("Measures the app at 1920x1080 with software OpenGL. Exits with 1 after a miss.", "bench");
    // A figure added to a report function must be listed here too, or asking for it is refused as
    // bad usage.
    line.add_option("FIGURE", names, "Only these figures")
        ->check(CLI::IsMember(
            {"bake", "start", "walks", "frame", "build", "restart", "paused", "peak", "restarts", "loads"}));
    try {
        // Help arrives as an exception too, a CLI::Success; other parse errors pass on to main.
        line.parse(argc, argv);
    } catch (const CLI::Success& request) {
        line.exit(request);
        return std::nullopt;
    }
    return names;
}

int run(std::vector<std::string> names) {
    chooseDevices();
    Report report(std::move(names));
    reportStartUp(report);
    reportLevels(report);
    reportPause(report);
    reportMemory(report);
    return report.hasMiss() ? app::kExitFailure : 0;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    // An exception before the names are read means bad usage; after that it means a failed run.
    int exitCodeOfError = app::kExitBadUsage;
    try {
        auto names = bench::readNames(argc, argv);
        exitCodeOfError = app::kExitFailure;
        // An empty list still counts as a value here and asks for every figure; only a missing
        // one, after the help, skips the run.
        return names ? bench::run(std::move(*names)) : 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return exitCodeOfError;
    }
}
