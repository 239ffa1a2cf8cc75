#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/runtime/Callback.h"
#include "platform/runtime/Clock.h"

namespace platform {

/// Runs the program's tasks one after another, each at its moment. Frames, timers, input and replies all
/// arrive this way, so a task always begins with nothing of the app on the stack.
class EventLoop {
public:
    using Task = Callback<void()>;

    explicit EventLoop(Clock::Kind clockKind) : _clock(clockKind) {}

    const Clock& clock() const { return _clock; }

    /// Tasks of the same moment run in the order in which they were scheduled.
    void schedule(Duration moment, Task task);
    void post(Task task) { schedule(_clock.now(), std::move(task)); }
    void cancel(const Task& task);

    /// Runs until `quit` is called or no task is left, and returns the exit code.
    int run();
    /// Runs the tasks of the next `time`; returns early on `quit`.
    void runFor(Duration time);
    /// Runs until `isDone` holds after a task. Returns false when `limit` passes or `quit` comes first.
    bool runUntil(const std::function<bool()>& isDone, Duration limit);

    void quit(int exitCode);
    /// Set once `quit` has been called.
    std::optional<int> exitCode() const { return _exitCode; }

private:
    struct Entry {
        Duration moment;
        Task task;
    };

    bool runNextTask(Duration deadline);

    Clock _clock;
    std::vector<Entry> _entries;  // soonest first
    std::optional<int> _exitCode;
};

}  // namespace platform
