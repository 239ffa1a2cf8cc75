/*
 * Checks when a Timer ticks and how it ends, on the test run's own clock, which makes the times
 * exact.
 */
#include <cstdint>
#include <memory>
#include <vector>

#include <gmock/gmock.h>

#include "platform/runtime/Timer.h"
#include "support/TestRun.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

TEST(TimerTest, TicksOnItsBeatUntilStopped) {
    support::TestRun run;
    std::vector<std::uint32_t> ticks;
    Timer repeating(33ms, Timer::Mode::repeating, [&] { ticks.push_back(milliseconds()); });
    Timer once(100ms, Timer::Mode::once, [&] { repeating.stop(); });
    repeating.start();
    // Starting a running timer adds no second beat.
    repeating.start();
    // Stops the other at 100 ms, between its ticks at 99 and 132.
    once.start();
    run.runFor(1s);
    EXPECT_THAT(ticks, testing::ElementsAre(33, 66, 99));
    EXPECT_EQ(milliseconds(), 1000U);
}

TEST(TimerTest, MayBeDestroyedByItsOwnTick) {
    support::TestRun run;
    int ticks = 0;
    std::unique_ptr<Timer> timer;
    timer = std::make_unique<Timer>(10ms, Timer::Mode::repeating, [&] {
        // The timer destroys itself while its function runs, and that function still needs its
        // captures for the next line.
        timer.reset();
        ++ticks;
    });
    timer->start();
    run.runFor(1s);
    EXPECT_EQ(ticks, 1);
}

}  // namespace
}  // namespace platform
