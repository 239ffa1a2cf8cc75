/*
 * Measures start-up and processor use. The launch is timed from outside, on a child process that
 * prints a line once it is ready; baking is timed in this process, on an AppRun. Processor use is
 * CPU time over real time, first in play and then with the input inactive.
 */
#include "bench/Waiting.h"

#include <ctime>
#include <string>

#include <unistd.h>

#include "app/Setup.h"
#include "bench/AppRun.h"
#include "bench/ChildProcess.h"
#include "bench/Stopwatch.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/DeviceInput.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

/// Lets the app settle into its state first.
double shareOfCoreOver(platform::Duration time) {
    platform::EventLoop& loop = platform::Runtime::current().loop();
    loop.runFor(1500ms);
    Stopwatch watch;
    const std::clock_t start = std::clock();
    loop.runFor(time);
    // clock() adds up the CPU time of all threads, so 0.5 s of it over 2 s gives 0.25, and several
    // busy threads can exceed 1.
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / watch.lap();
}

}  // namespace

double timeToMainMenu() {
    const platform::TemporaryFolder storage;
    const std::string program = app::appDirectory() + "/mirelop";
    const std::string size = std::to_string(kScreenSize.width) + "x" + std::to_string(kScreenSize.height);

    Stopwatch watch;
    ChildProcess child([&] {
        execl(program.c_str(), "mirelop", "--trace", "--size", size.c_str(), "--storage",
              storage.path().c_str(), nullptr);
    });
    child.awaitLine(kGameReady);
    return watch.lap();
}

Bake measureBake() {
    Stopwatch watch;
    AppRun run;
    run.player().until(kGameReady);
    // Braces evaluate left to right, so the lap ends before the app's clock is read.
    return {watch.lap(), platform::milliseconds() / 1000.0};
}

ProcessorUse measureProcessorUse() {
    AppRun run(platform::Clock::Kind::real);
    run.enter(1);
    const double playing = shareOfCoreOver(1s);
    platform::Application::current().input().setActive(false);
    return {playing, shareOfCoreOver(8s)};
}

}  // namespace bench
