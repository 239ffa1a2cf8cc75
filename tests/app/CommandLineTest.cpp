/*
 * Runs the mirelop and playtest programs through the shell, as a user would, and checks their exit
 * code, output and errors. The fixture fills a temporary folder with good and faulty input files;
 * run executes a command there and returns an Outcome read back from two files. The tests name
 * their inputs by relative path, so they depend on run changing to that folder first.
 */
#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "platform/runtime/TemporaryFolder.h"
#include "platform/storage/Files.h"
#include "support/Folders.h"

namespace {

using testing::HasSubstr;

struct Outcome {
    int exitCode;
    std::string output;
    std::string errors;
};

class CommandLine : public testing::Test {
protected:
    CommandLine() {
        write("broken.xml", "<application><id></application>");
        write("bad.play", "wait 1\njump\n");
        write("hopeless.play", "wait 1\nuntil no such line\n");
        write("start.play", "until Game API Ready\n");
    }

    void write(const std::string& name, std::string_view text) {
        platform::writeFile(_folder.path() + '/' + name, text);
    }

    /// Runs the shell command with no display, in a folder of its own, with the app's programs on the path.
    Outcome run(const std::string& command) {
        // The braces make the redirections cover a whole sequence of commands. As "; }" is
        // appended, a command must not end in a semicolon or ampersand of its own.
        const std::string line =
            "cd '" + _folder.path() + "' && unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER && " +
            "export SDL_AUDIODRIVER=dummy XDG_DATA_HOME=\"$PWD\" PATH='" + support::appFolder() +
            "':\"$PATH\" && { " + command + "; } >output 2>errors";
        const int status = std::system(line.c_str());
        return {WEXITSTATUS(status), platform::readFile(_folder.path() + "/output"),
                platform::readFile(_folder.path() + "/errors")};
    }

    platform::TemporaryFolder _folder;
};

// Code 2 goes with arguments or input files that are refused, 1 with a run that fails later, such
// as a script whose awaited line never comes.
TEST_F(CommandLine, ExplainsWhatIsWrongInOneLine) {
    const struct {
        const char* command;
        int exitCode;
        const char* mention;
    } cases[] = {
        {"mirelop --nonsense", 2, "--nonsense"},
        {"mirelop --size 640", 2, "--size"},
        {"mirelop --size 0x480", 2, "--size"},
        {"mirelop --size 640x480x2", 2, "--size"},
        {"mirelop --pointer pen", 2, "--pointer"},
        {"mirelop --descriptor missing.xml", 2, "missing.xml"},
        {"mirelop --descriptor broken.xml", 2, "broken.xml"},
        {"mirelop --descriptor /dev/zero", 2, "/dev/zero: File too large"},
        {"mirelop", 1, "display"},
        {"playtest", 2, "SCRIPT"},
        {"playtest missing.play", 2, "missing.play"},
        {"playtest bad.play", 2, "line 2"},
        {"playtest --size 640x480 hopeless.play", 1, "line 2"},
    };
    for (const auto& [command, exitCode, mention] : cases) {
        SCOPED_TRACE(command);
        const Outcome outcome = run(command);
        EXPECT_EQ(outcome.exitCode, exitCode);
        EXPECT_THAT(outcome.errors, HasSubstr(mention));
        // One newline means one finished line, so a usage text or a second message would fail
        // here.
        EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
    }
}

TEST_F(CommandLine, PrintsWhatWasAskedForWithoutADisplay) {
    const std::pair<const char*, const char*> cases[] = {{"mirelop --help", "--fullscreen"},
                                                         {"mirelop --version", "mirelop "},
                                                         {"playtest start.play", "Game API Ready"}};
    for (const auto& [command, mention] : cases) {
        const Outcome outcome = run(command);
        EXPECT_EQ(outcome.exitCode, 0) << command << ": " << outcome.errors;
        EXPECT_THAT(outcome.output, HasSubstr(mention));
    }
}

TEST_F(CommandLine, TracesALineAtATimeAndExitsCleanlyWhenTerminated) {
    // Output goes to a file, so it fills before the program ends only if the trace is flushed as
    // it goes. The test with kill -0 ends the wait if the program dies early. timeout passes TERM
    // on and returns the program's own code, or 137 after 120 seconds.
    const Outcome outcome =
        run("SDL_VIDEODRIVER=offscreen timeout -s KILL 120 mirelop --trace --console & "
            "while kill -0 $! && ! test -s output; do sleep 0.1; done; kill -TERM $!; wait $!");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
}

}  // namespace
