/*
 * Covers both ends of a recording: DemoRecorder packs frames of key states into trace messages,
 * and Replay turns such lines back into entries, which DemoFileLoader hands out from a file the
 * user picks. The loader's progress is kept in static flags, and the tests follow these from the
 * choice of a file to its last entry.
 */
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "game/tracker/DemoFileLoader.h"
#include "game/tracker/DemoRecorder.h"
#include "support/FakeFileDialogue.h"
#include "support/TestRun.h"

namespace game {
namespace {

using testing::ElementsAre;
using Entries = std::vector<Replay::Entry>;

const std::string kCustom = "analytics: custom ";

TEST(DemoRecorder, SendsItsRunsEveryTenSecondsAndWithEachMarker) {
    support::TestRun run;
    for (int frame = 0; frame < 1000; ++frame) DemoRecorder::RegisterKeys(false, false, false, false);
    for (int frame = 0; frame < 25; ++frame) DemoRecorder::RegisterKeys(true, false, false, false);
    DemoRecorder::RegisterKeys(false, true, false, true);
    DemoRecorder::DeathLevel(3);
    DemoRecorder::BeginLevel(7);
    const std::string full = kCustom + "0301\n";
    // A line is the key state followed by the number of frames it lasted, and a single frame gets
    // no number. The 1000 idle frames make three messages of 301, and the remaining 97 wait for
    // the marker: 3 * 301 + 97 = 1000. The first key is the lowest digit, so the second and fourth
    // together give 1010. L_7 travels alone because the marker before it has emptied the buffer.
    EXPECT_THAT(run.traceLines(),
                ElementsAre(full, full, full, kCustom + "097\n125\n1010\nD_3\n", kCustom + "L_7\n"));
}

TEST(DemoRecorder, SendsAsSoonAsItsRunsFillAMessage) {
    support::TestRun run;
    for (int frame = 0; frame < 130; ++frame) DemoRecorder::RegisterKeys(frame % 2 == 0, false, false, false);
    // Keys that change on every frame make runs of two characters, a digit and a line feed. 120 of
    // them fill the 240, and the last ten frames stay unsent.
    EXPECT_THAT(run.traceLines(), ElementsAre(testing::SizeIs(kCustom.size() + 240)));
}

// Takes the replay by value because reading it to the end uses it up.
Entries entriesOf(Replay replay) {
    Entries entries;
    for (; replay.current(); replay.advance()) entries.push_back(*replay.current());
    return entries;
}

TEST(Replay, ReadsEachLineByTheFirstRuleThatFits) {
    const Replay::Entry position{"MousePos", 123, 456};
    // Six digits are a position, and what follows is its count: 1234562 gives 123, 456 twice, and
    // no count means once. A negative count or a lone carriage return gives none, and a huge one
    // stops at kMaxRepeats. L_ is looked for before D_, so D_L_12 is a level. A last line without
    // a line feed is dropped.
    const std::pair<std::string, Entries> cases[] = {
        {"no line feed", {}},
        {"x,\"D_L_12\nD_3\r\n", {{"Level", 12}, {"Death", 3}}},
        {"123456\n1\n", {position, {"MouseButton", 1}}},
        {"a,\"b\"1234562\n\"closed\"\nx begin_game\n", {position, position}},
        {"123456-4\n123456\r\n", {}},
        {"abcdef\nL_\näöü\n", {{"MousePos"}, {"Level"}, {"MouseButton"}}},
        {"12345699999999999999999999\n", Entries(Replay::kMaxRepeats, position)},
    };
    for (const auto& [lines, entries] : cases) {
        // The two lines put in front are passed over as headings, since no case expects level 1 or
        // 2.
        EXPECT_TRUE(entriesOf(Replay("L_1\nL_2\n" + lines)) == entries) << lines;
    }
}

class FileLoader : public testing::Test {
protected:
    void choose(const std::string& script) {
        const support::FakeFileDialogue dialogue("zenity", script);
        loader.Browse();
        EXPECT_TRUE(DemoFileLoader::isBegin && !DemoFileLoader::isComplete);
        ASSERT_TRUE(run.runUntil([] { return !DemoFileLoader::isBegin; }));
    }

    support::TestRun run{{.clock = platform::Clock::Kind::real}};
    DemoFileLoader loader;
};

TEST_F(FileLoader, HandsOutEachChosenFileFromItsStart) {
    const std::string path = run.storageFolder() + "/replay.csv";
    platform::writeFile(path, "heading\nheading\nL_4\n1\n");
    for (int count = 0; count < 2; ++count) {
        choose("echo '" + path + "'");
        EXPECT_EQ(DemoFileLoader::GetStateAndNext(), (Replay::Entry{"Level", 4}));
        // Here isComplete means that entries are still to be had. It falls as the last one is
        // handed out, not on the empty answer after it.
        EXPECT_TRUE(DemoFileLoader::isComplete);
        EXPECT_EQ(DemoFileLoader::GetStateAndNext(), (Replay::Entry{"MouseButton", 1}));
        EXPECT_FALSE(DemoFileLoader::isComplete);
        EXPECT_EQ(DemoFileLoader::GetStateAndNext(), std::nullopt);
    }
}

TEST_F(FileLoader, IsIdleAfterACancelledChoiceOrAFileThatCannotBeRead) {
    // The dialogue is cancelled, names a missing file, or names a folder.
    for (const char* script : {"exit 1", "echo /no/such/file.csv", "echo /"}) {
        choose(script);
        EXPECT_FALSE(DemoFileLoader::isComplete) << script;
    }
}

}  // namespace
}  // namespace game
