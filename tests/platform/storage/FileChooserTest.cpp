/*
 * Runs FileChooser against shell scripts that pose as dialogue programs, on a real clock because
 * the scripts are real child processes. One test compares the answers that reach the callback
 * through the loop. The other stops the owning domain and checks that the child goes with it,
 * unanswered.
 */
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "platform/storage/FileChooser.h"
#include "support/FakeFileDialogue.h"
#include "support/TestRun.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

TEST(FileChooser, AnswersFromTheLoopWithThePathOrACancelledChoice) {
    struct Case {
        const char* program;
        const char* script;
        std::optional<std::string> answer;
    };
    // The first script echoes its second argument, so `$(true)` arriving unexpanded shows that no
    // shell reads the filter text. A path printed before exit code 1 still counts as no choice.
    const Case cases[] = {
        {"zenity", "echo \"/a b/$2\"", "/a b/--file-filter=Text; $(true) | *.csv"},
        {"kdialog", "echo /chosen.csv", "/chosen.csv"},
        {"zenity", "echo /ignored.csv; exit 1", std::nullopt},
        {"neither", "echo /never.csv", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const support::FakeFileDialogue dialogue(c.program, c.script);
        support::TestRun run({.clock = Clock::Kind::real});
        auto chooser = std::make_unique<FileChooser>();
        std::optional<std::string> answer;
        chooser->browse({"Text; $(true)", "*.csv"}, [&](const std::optional<std::string>& path) {
            // Destroys the chooser inside its own callback, so `path` must stay readable after the
            // chooser is gone.
            chooser.reset();
            answer = path;
        });
        EXPECT_NE(chooser, nullptr);
        ASSERT_TRUE(run.runUntil([&] { return chooser == nullptr; }));
        EXPECT_EQ(answer, c.answer);
    }
}

TEST(FileChooser, LetsTheLoopRunAndClosesTheDialogueWithItsDomain) {
    const support::FakeFileDialogue dialogue("zenity", "exec /bin/sleep 600");
    support::TestRun run({.clock = Clock::Kind::real});
    Domain module(&run.runtime().rootDomain());
    std::optional<FileChooser> chooser;
    {
        const Domain::Scope scope(module);
        chooser.emplace().browse({"Text", "*.csv"}, [](const auto&) { ADD_FAILURE() << "answered"; });
    }
    run.runFor(120ms);
    // waitpid gives 0 while a child is running and -1 once none is left, so the stop must both end
    // and reap it.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), 0) << "the dialogue is not open";

    module.stop();
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "the dialogue is left behind";
    run.runFor(120ms);
}

}  // namespace
}  // namespace platform
