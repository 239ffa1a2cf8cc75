/*
 * Runs callbacks in order of their moments from a sorted list, moving the clock on to each moment
 * first. `run` and `runUntil` both go through `runNextTask`, which refuses once an exit code is
 * set, the list is empty or the next task lies past the deadline.
 */
#include "platform/runtime/EventLoop.h"

#include <algorithm>
#include <utility>

namespace platform {

void EventLoop::schedule(Duration moment, Task task) {
    // Strictly later, so a new task goes behind those of the same moment.
    const auto isLater = [&](const Entry& entry) { return entry.moment > moment; };
    _entries.insert(std::find_if(_entries.begin(), _entries.end(), isLater), {moment, std::move(task)});
}

void EventLoop::cancel(const Task& task) {
    std::erase_if(_entries, [&](const Entry& entry) { return entry.task == task; });
}

int EventLoop::run() {
    while (runNextTask(Duration::max())) continue;
    return _exitCode.value_or(0);
}

void EventLoop::runFor(Duration time) {
    runUntil([] { return false; }, time);
}

bool EventLoop::runUntil(const std::function<bool()>& isDone, Duration limit) {
    const Duration deadline = _clock.now() + limit;
    while (!isDone()) {
        if (runNextTask(deadline)) continue;
        // Nothing more is due, so the rest of the time is waited out; `runFor` thus lasts its full
        // length even when idle.
        if (!_exitCode) _clock.waitUntil(deadline);
        return false;
    }
    return true;
}

void EventLoop::quit(int exitCode) {
    // The first exit code stands; later calls change nothing.
    if (!_exitCode) _exitCode = exitCode;
}

bool EventLoop::runNextTask(Duration deadline) {
    if (_exitCode || _entries.empty() || _entries.front().moment > deadline) return false;
    // Taken out of the list before it runs, because the task may schedule or cancel others.
    const Entry entry = std::move(_entries.front());
    _entries.erase(_entries.begin());
    // A task whose domain has stopped is dropped without waiting for its moment.
    if (entry.task) {
        _clock.waitUntil(entry.moment);
        entry.task.deliver();
    }
    return true;
}

}  // namespace platform
