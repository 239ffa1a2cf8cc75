/*
 * Runs a desktop file dialogue as a child process and reads the chosen path from a pipe on its
 * standard output. `browse()` starts the child and a repeating timer; each `poll()` checks without
 * blocking whether the child has ended, and then hands its answer to the handler. `Dialogue` owns
 * the process and the pipe, so dropping it ends both.
 */
#include "platform/storage/FileChooser.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/runtime/Runtime.h"
#include "platform/storage/FileDescriptor.h"

namespace platform {
namespace {

constexpr std::chrono::milliseconds kPollInterval{50};

using Command = std::vector<std::string>;

// Each of them prints the chosen path and exits with 0.
std::array<Command, 2> commandsFor(const FileChooser::Filter& filter) {
    // With the description "Tables" and the pattern "*.csv", zenity gets "Tables | *.csv" and
    // kdialog "Tables (*.csv)".
    return {{{"zenity", "--file-selection", "--file-filter=" + filter.description + " | " + filter.pattern},
             {"kdialog", "--getopenfilename", "--", ".", filter.description + " (" + filter.pattern + ")"}}};
}

// Takes a copy because `posix_spawnp` wants writable strings. The duplicate on standard output
// does not inherit close-on-exec, so it is the one end of the pipe that the child keeps.
std::optional<pid_t> spawn(Command command, int standardOutput) {
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, standardOutput, STDOUT_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? std::optional(child) : std::nullopt;
}

}  // namespace

class FileChooser::Dialogue {
public:
    /// Null when the desktop has none.
    static std::unique_ptr<Dialogue> open(const Filter& filter) {
        std::array<int, 2> ends{};
        // Non-blocking, so that reading the answer can never hold up the event loop.
        if (pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) return nullptr;
        auto dialogue = std::make_unique<Dialogue>(ends[0]);
        const FileDescriptor writingEnd(ends[1], kPipeName);
        // The next program is tried only when one cannot be started. One that starts and then
        // fails counts as a cancelled choice.
        for (const Command& command : commandsFor(filter)) {
            dialogue->_child = spawn(command, writingEnd.get());
            if (dialogue->_child) return dialogue;
        }
        return nullptr;
    }

    explicit Dialogue(int readingEnd) : _output(readingEnd, kPipeName) {}

    ~Dialogue() {
        if (!_child) return;
        // The child cannot ignore `SIGKILL`, so the wait is short; it is needed to leave no zombie
        // behind.
        kill(*_child, SIGKILL);
        waitpid(*_child, nullptr, 0);
    }

    bool hasClosed() {
        // `waitpid` returns 0 while the child runs. Once it is reaped its id may be used again, so
        // `_child` is emptied and the destructor sends no signal.
        if (_child && waitpid(*_child, &_status, WNOHANG) != 0) _child.reset();
        return !_child;
    }

    std::optional<std::string> chosenPath() const {
        std::array<char, PATH_MAX + 1> buffer{};
        // A status of 0 means a normal exit with code 0. An empty pipe makes `read` return -1,
        // which becomes an empty path and so no choice.
        const ssize_t length = _status == 0 ? read(_output.get(), buffer.data(), buffer.size()) : 0;
        std::string path(buffer.data(), std::max<ssize_t>(length, 0));
        if (path.ends_with('\n')) path.pop_back();
        return path.empty() ? std::nullopt : std::optional(path);
    }

private:
    static constexpr std::string_view kPipeName = "the file chooser's output";

    FileDescriptor _output;
    std::optional<pid_t> _child;
    int _status = -1;
};

FileChooser::FileChooser() : _pollTimer(kPollInterval, Timer::Mode::repeating, [this] { poll(); }) {}

FileChooser::~FileChooser() = default;

// A choice under way is killed and its handler replaced without being called. Without a dialogue,
// the first tick of the timer answers with none.
void FileChooser::browse(const Filter& filter, Handler onAnswer) {
    close();
    if (!Runtime::current().loop().clock().isVirtual()) _dialogue = Dialogue::open(filter);
    _onAnswer = std::move(onAnswer);
    _pollTimer.start();
}

void FileChooser::poll() {
    if (_dialogue && !_dialogue->hasClosed()) return;
    const std::optional<std::string> path = _dialogue ? _dialogue->chosenPath() : std::nullopt;
    close();
    // The handler may destroy the chooser or browse again, so it is moved out first and no member
    // is touched after the call.
    std::exchange(_onAnswer, {})(path);
}

void FileChooser::close() {
    _pollTimer.stop();
    _dialogue.reset();
}

}  // namespace platform
