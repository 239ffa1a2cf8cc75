/*
 * Checks which commands `parseScript` makes of a text, and that its errors name the line.
 */
#include <string>

#include <gmock/gmock.h>

#include "playtest/Script.h"

namespace playtest {
namespace {

using Kind = Command::Kind;

TEST(Script, ReadsOneCommandALineWithoutCommentsAndBlanks) {
    const Script expected{
        {.kind = Kind::wait, .number = 20, .line = 2},
        {.kind = Kind::press, .position = {12.5, -3}, .line = 4},
        {.kind = Kind::until, .text = "Game  Ready", .line = 5},
        {.kind = Kind::key, .number = 34, .line = 6},
        {.kind = Kind::key, .number = 'D', .line = 7},
        {.kind = Kind::release, .line = 8},
    };
    EXPECT_EQ(parseScript("# A swipe\nwait 20\r\n\n  press\t12.5  -3 # the rope\nuntil Game  Ready\n"
                          "key PAGE_DOWN\nkey d\nrelease"),
              expected);
}

TEST(Script, NamesTheLineThatIsWrong) {
    for (const std::string line :
         {"jump", "wait", "wait -1", "wait 1.5", "wait 99999999999", "press 1", "press 1 2 3", "move x y",
          "move Infinity 0", "release now", "key NOSUCH", "until", "shot", "level 0", "level 31"}) {
        EXPECT_THAT([&] { parseScript("wait 1\n\n" + line); },
                    testing::ThrowsMessage<ScriptError>(testing::StartsWith("line 3: ")))
            << line;
    }
}

}  // namespace
}  // namespace playtest
