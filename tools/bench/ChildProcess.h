#pragma once

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include <sys/types.h>

namespace bench {

/// Runs a function in a process of its own, whose standard output it reads. The bench itself never starts
/// the app, so every child begins with cold caches and an unused heap. It is terminated when dropped.
class ChildProcess {
public:
    /// Throws std::system_error.
    explicit ChildProcess(const std::function<void()>& work);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Both wait for the child's output, and throw std::runtime_error when that ends first.
    void read(void* bytes, std::size_t count);
    void awaitLine(std::string_view beginning);

private:
    pid_t _id = 0;
    std::FILE* _output = nullptr;
};

/// A value that is being measured in a child process.
template <class Result>
class Measurement {
    static_assert(std::is_trivially_copyable_v<Result>);

public:
    explicit Measurement(Result (*measure)())
        : _child([measure] {
              const Result result = measure();
              std::fwrite(&result, sizeof result, 1, stdout);
          }) {}

    /// Waits for the value, which can be taken once.
    Result take() {
        Result result{};
        _child.read(&result, sizeof result);
        return result;
    }

private:
    ChildProcess _child;
};

}  // namespace bench
