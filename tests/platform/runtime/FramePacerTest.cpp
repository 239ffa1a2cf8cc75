/*
 * Checks FramePacer against made-up times, without waiting. A frame takes two steps:
 * scheduleFrame() says when the next one is due at a given rate, and beginFrame() takes the time
 * it really began and gives the time to count as passed. The tests turn that back into a rate.
 */
#include <algorithm>
#include <chrono>
#include <vector>

#include <gmock/gmock.h>

#include "platform/runtime/FramePacer.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// The fraction is cut off, so a time that is even slightly too long reads as one rate lower.
int rateOf(Duration passedTime) {
    return static_cast<int>(1 / std::chrono::duration<double>(passedTime).count());
}

/// The rates that frames read as at 30 a second, when each begins that long after the one before, or on time.
std::vector<int> ratesWithWork(const std::vector<Duration>& workTimes) {
    FramePacer pacer(0ms);
    Duration now = 0ms;
    std::vector<int> rates;
    for (const Duration work : workTimes) {
        // A frame starts when it is due, or later if the work before it took longer.
        now = std::max(now + work, pacer.scheduleFrame(30));
        rates.push_back(rateOf(pacer.beginFrame(now)));
    }
    return rates;
}

TEST(FramePacer, ReadsAnOnTimeFrameAsItsFullRateDespiteJitter) {
    FramePacer pacer(0ms);
    for (int rate = 15; rate <= 30; ++rate) {
        for (const Duration jitter : {0us, 60us, 9000us, 0us, 1500us})
            EXPECT_EQ(rateOf(pacer.beginFrame(pacer.scheduleFrame(rate) + jitter)), rate) << jitter.count();
    }
}

TEST(FramePacer, ReadsEveryFrameOfASlowMachineAsSlow) {
    // Two late frames still pass for jitter; after that 40 ms reads as 1 / 0.04 = 25.
    EXPECT_THAT(ratesWithWork(std::vector<Duration>(7, 40ms)), ElementsAre(30, 30, 25, 25, 25, 25, 25));
}

TEST(FramePacer, DoesNotCatchUpAfterAStall) {
    EXPECT_THAT(ratesWithWork({5ms, 500ms, 5ms, 5ms}), ElementsAre(30, 2, 30, 30));

    FramePacer pacer(0ms);
    pacer.scheduleFrame(30);
    pacer.beginFrame(10s);
    // The beats missed in ten seconds are dropped.
    EXPECT_GT(pacer.scheduleFrame(30), 10s);
}

}  // namespace
}  // namespace platform
