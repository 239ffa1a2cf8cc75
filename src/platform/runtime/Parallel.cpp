#include "platform/runtime/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {
namespace {

constexpr std::size_t kMostThreads = 8;

}  // namespace

void forEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::mutex errorMutex;
    std::exception_ptr error;
    const auto takeTurns = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                const std::scoped_lock lock(errorMutex);
                if (!error) error = std::current_exception();
            }
        }
    };
    {
        const std::size_t threadCount =
            std::min({count, kMostThreads, std::max<std::size_t>(std::thread::hardware_concurrency(), 1)});
        std::vector<std::jthread> helpers;
        helpers.reserve(threadCount);
        for (std::size_t helper = 1; helper < threadCount; ++helper) helpers.emplace_back(takeTurns);
        takeTurns();
    }
    if (error) std::rethrow_exception(error);
}

}  // namespace platform
