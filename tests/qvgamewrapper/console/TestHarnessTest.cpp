#include <algorithm>
#include <memory>
#include <string>

#include "ContainerRun.h"
#include "platform/classic/MouseEvent.h"
#include "platform/classic/Pixels.h"
#include "platform/classic/TextField.h"
#include "qvgamewrapper/console/TestHarness.h"
#include "qvgamewrapper/ui/InlineCommand.h"

namespace qvgamewrapper {

TEST(TestHarness, ShowsOnlyErrorLinesInRed) {
    const support::TestRun run;
    TestHarness harness;
    harness.createConsole({});
    const auto redPixels = [&] {
        classic::Pixels picture(570, 570);
        picture.draw(*harness.txtConsole);
        return std::count(picture.data().begin(), picture.data().end(), 0xFFFF0000);
    };

    harness.log("fine");
    EXPECT_EQ(redPixels(), 0);
    harness.log("broken", 2);
    const auto afterError = redPixels();
    EXPECT_GT(afterError, 0);
    harness.log("fine again");
    EXPECT_EQ(redPixels(), afterError);
    EXPECT_EQ(harness.txtConsole->text(), "[Sandbox Start]\nfine\nbroken\nfine again");
}

TEST(TestHarness, KeepsTheLastFiveHundredLinesWithTheirColours) {
    const support::TestRun run;
    TestHarness harness;
    harness.createConsole({});
    for (int line = 1; line <= 600; ++line)
        harness.log("line " + std::to_string(line), line % 100 == 0 ? 2 : 0);
    harness.log("two\nlines");

    const std::string& text = harness.txtConsole->text();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 499);
    EXPECT_TRUE(text.starts_with("line 103\nline 104\n")) << text.substr(0, 40);
    EXPECT_TRUE(text.ends_with("\nline 600\ntwo\nlines"));

    classic::Pixels picture(570, 570);
    picture.draw(*harness.txtConsole);
    EXPECT_GT(std::count(picture.data().begin(), picture.data().end(), 0xFFFF0000), 0)
        << "line 600, an error, is in view and still red";
}

TEST(TestHarness, PutsItsCommandsInARowOfButtons) {
    const support::TestRun run({.offersSecondWindow = true});
    const auto command = [](const char* label) {
        return std::make_shared<InlineCommand>(label, platform::trace, label);
    };
    TestHarness harness;
    harness.createConsole({command("One"), command("Two")});

    const auto& children = harness.uiContainer->children();
    ASSERT_EQ(children.size(), 3);
    EXPECT_EQ(children[1]->x(), 4);
    EXPECT_EQ(children[2]->x(), 4 + children[1]->width() + 4);
    EXPECT_EQ(children[2]->y(), children[0]->height() + 4);
    children[2]->dispatchEvent(classic::MouseEvent(classic::MouseEvent::kClick));
    EXPECT_EQ(run.traced("Two"), 1);
}

}  // namespace qvgamewrapper
