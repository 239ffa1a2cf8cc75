#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "platform/runtime/Parallel.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::Each;

auto threadCount() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
}

TEST(Parallel, CallsForEachIndexOnceOnThreadsThatMeet) {
    std::vector<std::atomic<int>> calls(100);
    std::mutex mutex;
    std::condition_variable arrived;
    int waiting = 0;
    bool didMeet = false;
    forEachInParallel(calls.size(), [&](std::size_t index) {
        ++calls[index];
        if (index >= 2) return;
        // The first two calls wait for each other, which they could not do one after the other.
        std::unique_lock lock(mutex);
        ++waiting;
        arrived.notify_all();
        if (arrived.wait_for(lock, 10s, [&] { return waiting == 2; })) didMeet = true;
    });
    EXPECT_TRUE(std::ranges::all_of(calls, [](const std::atomic<int>& count) { return count == 1; }));
    EXPECT_EQ(didMeet, std::thread::hardware_concurrency() > 1);
    forEachInParallel(0, [](std::size_t) { FAIL(); });
}

TEST(Parallel, ThrowsTheFirstErrorOnceEveryCallHasEnded) {
    std::atomic<int> ended = 0;
    const auto work = [&](std::size_t index) {
        ++ended;
        if (index % 5 == 0) throw std::runtime_error("cell " + std::to_string(index));
    };
    EXPECT_THROW(forEachInParallel(20, work), std::runtime_error);
    EXPECT_EQ(ended, 20);
}

// Last, since the switch holds for the rest of the process; ctest gives each test a process of its own.
TEST(Parallel, StartsNoThreadOnceKeptToOne) {
    keepToOneThread();
    const auto threadsBefore = threadCount();
    std::vector<std::thread::id> callers(20);
    forEachInParallel(callers.size(),
                      [&](std::size_t index) { callers[index] = std::this_thread::get_id(); });
    EXPECT_THAT(callers, Each(std::this_thread::get_id()));
    EXPECT_EQ(threadCount(), threadsBefore);
}

}  // namespace
}  // namespace platform
