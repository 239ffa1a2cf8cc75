#include "bench/Memory.h"

#include <algorithm>
#include <functional>

#include <sys/resource.h>

#include "bench/AppRun.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Screen.h"
#include "platform/runtime/SystemFacts.h"

namespace bench {
namespace {

using platform::Application;

double peakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return 1024.0 * static_cast<double>(usage.ru_maxrss);
}

/// The pictures of the frames between are neither unpacked nor uploaded, but the room for them fills all the
/// same.
void renderNowAndThen(AppRun& run) {
    run.onEachFrame([] {
        if (isFrameToRender()) Application::current().screen().render();
    });
}

// A round leaves more on the device when its last frame was one to render, which comes round every few
// rounds: each figure is the most that the last rounds before it left.
Growth growthOver(int rounds, const std::function<void()>& playRound) {
    const auto memoryAfter = [&](int count) {
        double most = 0;
        for (int round = 0; round < count; ++round) {
            playRound();
            if (round >= count - kFirstRounds)
                most = std::max(most, static_cast<double>(platform::memoryInUse()));
        }
        return most;
    };
    const double afterFirstRounds = memoryAfter(kFirstRounds);
    return {afterFirstRounds, memoryAfter(rounds - kFirstRounds)};
}

}  // namespace

double peakOfEmptyWindow() {
    const platform::Runtime runtime({.screenSize = kScreenSize});
    Application::current().screen().render();
    return peakMemory();
}

double peakOfPlayThrough() {
    AppRun run;
    renderNowAndThen(run);
    run.enter(1);
    for (int level = 1; level <= kLastLevel; ++level) run.win();
    return peakMemory();
}

Growth growthOverRestarts() {
    AppRun run;
    renderNowAndThen(run);
    run.enter(kLastLevel);
    return growthOver(kRestarts, [&] { run.restart(); });
}

Growth growthOverGameLoads() {
    AppRun run(platform::Clock::Kind::virtualTime, AppRun::Mode::picker);
    renderNowAndThen(run);
    return growthOver(kGameLoads, [&] { run.visitGame(); });
}

}  // namespace bench
