#include "platform/runtime/Parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {
namespace {

constexpr std::size_t kMostThreads = 8;

std::atomic<bool> isOneThread = false;

/// One run of `forEachInParallel`: the threads take its indices in turn.
struct Job {
    std::size_t count;
    const std::function<void(std::size_t)>* work;
    std::atomic<std::size_t> next = 0;
    std::mutex errorMutex;
    std::exception_ptr error;

    void takeTurns() {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                (*work)(index);
            } catch (...) {
                const std::scoped_lock lock(errorMutex);
                if (!error) error = std::current_exception();
            }
        }
    }
};

/// Threads that wait for a job for as long as the program runs, so that a job does not wait for them to
/// start. There is one job at a time; a caller that finds them busy does its job alone.
class Helpers {
public:
    static Helpers& shared() {
        static Helpers helpers;
        return helpers;
    }

    Helpers(const Helpers&) = delete;
    Helpers& operator=(const Helpers&) = delete;

    ~Helpers() {
        {
            const std::scoped_lock lock(_mutex);
            _isEnding = true;
        }
        _changed.notify_all();
    }

    void run(Job& job) {
        std::unique_lock lock(_mutex, std::try_to_lock);
        if (!lock.owns_lock() || _job != nullptr) {
            if (lock.owns_lock()) lock.unlock();
            return job.takeTurns();
        }
        _job = &job;
        ++_round;
        lock.unlock();
        _changed.notify_all();
        job.takeTurns();
        lock.lock();
        _job = nullptr;
        // Every index is taken, but a helper may still be in the middle of one.
        _changed.wait(lock, [&] { return _busyHelpers == 0; });
    }

private:
    Helpers() {
        const std::size_t count = std::min<std::size_t>(kMostThreads, std::thread::hardware_concurrency());
        for (std::size_t helper = 1; helper < count; ++helper) _threads.emplace_back([this] { serve(); });
    }

    void serve() {
        std::unique_lock lock(_mutex);
        std::size_t roundsSeen = _round;
        while (true) {
            _changed.wait(lock, [&] { return _isEnding || (_job != nullptr && _round != roundsSeen); });
            if (_isEnding) return;
            roundsSeen = _round;
            Job& job = *_job;
            ++_busyHelpers;
            lock.unlock();
            job.takeTurns();
            lock.lock();
            --_busyHelpers;
            if (_busyHelpers == 0) _changed.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    Job* _job = nullptr;
    std::size_t _round = 0;
    std::size_t _busyHelpers = 0;
    bool _isEnding = false;
    std::vector<std::jthread> _threads;  // last, so that they start after the rest is made
};

}  // namespace

void forEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    Job job{.count = count, .work = &work};
    if (count > 1 && !isKeptToOneThread()) {
        Helpers::shared().run(job);
    } else {
        job.takeTurns();
    }
    if (job.error) std::rethrow_exception(job.error);
}

void keepToOneThread() {
    isOneThread = true;
}

bool isKeptToOneThread() {
    return isOneThread;
}

}  // namespace platform
