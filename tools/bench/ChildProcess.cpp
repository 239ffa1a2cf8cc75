/*
 * Forks a process whose standard output is a pipe to the parent, which notices a child that failed
 * by its output ending too soon, not by its exit status.
 */
#include "bench/ChildProcess.h"

#include <array>
#include <csignal>
#include <exception>
#include <system_error>

#include <sys/wait.h>
#include <unistd.h>

namespace bench {
namespace {

constexpr const char* kEndedEarly = "a measuring process ended without its result";

[[noreturn]] void runAndExit(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
    }
    // _exit() does not flush, so a result still in the buffer would be lost.
    std::fflush(stdout);
    // What is on the stack belongs to the parent, and must not be destroyed here.
    _exit(0);
}

}  // namespace

ChildProcess::ChildProcess(const std::function<void()>& work) {
    // Text still buffered here would be copied by the fork and could come out of the child's pipe
    // too.
    std::fflush(stdout);
    std::array<int, 2> ends{};
    _id = pipe(ends.data()) == 0 ? fork() : -1;
    if (_id < 0) throw std::system_error(errno, std::generic_category(), "cannot start a process");
    if (_id == 0) {
        dup2(ends[1], STDOUT_FILENO);
        runAndExit(work);
    }
    // If the parent kept this end open, its reads would never meet the end of the output.
    close(ends[1]);
    _output = fdopen(ends[0], "r");
}

ChildProcess::~ChildProcess() {
    kill(_id, SIGTERM);
    // Collects the ended child, which would otherwise remain as a zombie.
    waitpid(_id, nullptr, 0);
    std::fclose(_output);
}

void ChildProcess::read(void* bytes, std::size_t count) {
    if (std::fread(bytes, count, 1, _output) != 1) throw std::runtime_error(kEndedEarly);
}

void ChildProcess::awaitLine(std::string_view beginning) {
    std::array<char, BUFSIZ> line{};
    while (!std::string_view(line.data()).starts_with(beginning)) {
        if (std::fgets(line.data(), line.size(), _output) == nullptr) throw std::runtime_error(kEndedEarly);
    }
}

}  // namespace bench
