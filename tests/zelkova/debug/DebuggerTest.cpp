/*
 * Operates the debugger as a user would, with keys and clicks, and reads the results back from the
 * text fields and pixels of its windows. The Debugger fixture builds it and opens it with the
 * backquote key; tests on the plain fixture cover the unbuilt debugger, the small icon buttons and
 * the debug drawer. Commands go through enter, which types a line, waits and returns the log's
 * answer. The helpers find texts by their position in the window, so a change in the order of
 * child sprites breaks them.
 */
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Framework.h"
#include "support/Folders.h"
#include "zelkova/ZelKeyboard.h"
#include "zelkova/ZelMouse.h"
#include "zelkova/ZelSoundManager.h"
#include "zelkova/debug/ZelDebugger.h"
#include "zelkova/debug/ZelDrawer.h"

namespace zelkova {
namespace {

namespace key = platform::classic::key;
using platform::classic::Sprite;
using platform::classic::TextField;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Goes depth first in child order, which gives each text a fixed index for logText and
// commandLine.
void collectTexts(const Sprite& sprite, Lines& texts) {
    for (const auto& child : sprite.children()) {
        if (const auto* field = dynamic_cast<const TextField*>(child.get())) texts.push_back(field->text());
        if (const auto* inner = dynamic_cast<const Sprite*>(child.get())) collectTexts(*inner, texts);
    }
}

Lines textsIn(const Sprite& window) {
    Lines texts;
    collectTexts(window, texts);
    return texts;
}

class Debugger : public Framework {
protected:
    Debugger() {
        debugger.build();
        strike(key::kBackquote, '`');
    }

    // The frame at the end lets the debugger act on the key before the next one arrives.
    void strike(int code, int character = 0, platform::classic::KeyModifiers modifiers = {}) {
        input.pressKey({code, character, modifiers});
        input.releaseKey(code);
        frames();
    }

    // Letters send their upper-case form as the key code and all signs, spaces included, share one
    // code, so the text itself comes from the character. Text must be ASCII, as it is sent char by
    // char; a letter such as é is struck on its own.
    void type(std::string_view text) {
        for (const char character : text)
            strike(std::isalnum(character) ? std::toupper(character) : key::kMinus, character);
    }

    /// Runs the line, and gives what the log has gained after its echo.
    std::string enter(const std::string& line) {
        type(line);
        strike(key::kEnter, '\r');
        frames(6);
        const std::string text = logText();
        const std::size_t echo = text.rfind("> " + line + "\n");
        return echo == text.npos ? text : text.substr(echo + line.size() + 3);
    }

    void click(platform::Point position) {
        input.press(position);
        input.release();
        // Press and release are sent together, and the device holds the release back until a frame
        // has seen the press, so a click needs two frames.
        frames(2);
    }

    std::string logText() const { return textsIn(*debugger.console).at(1); }
    // Cuts off the two characters of the prompt and all from the first underscore on: "> abc_"
    // gives "abc". If no underscore is shown, substr runs to the end of the text. A typed
    // underscore would cut the result short.
    std::string commandLine() const {
        const std::string shown = textsIn(*debugger.console).at(3);
        return shown.substr(2, shown.find('_') - 2);
    }

    ZelDebugger& debugger = *ZelG::debugger;
};

const std::string kRuleLine = ": " + std::string(55, '-') + "\n";

using InertDebugger = Framework;

// Even with enable set, neither show nor the key may open a debugger whose build has not run, and
// watching a value must do no harm.
TEST_F(InertDebugger, StaysShutUntilItIsBuilt) {
    ZelG::debugger->enable = true;
    ZelG::debugger->show();
    ZelG::debugger->update();
    ZelG::watchValue("key", 1);
    input.pressKey({key::kBackquote, '`'});
    frames();
    EXPECT_FALSE(ZelG::debugger->visible());
}

TEST_F(Debugger, RunsEveryBuiltInCommand) {
    EXPECT_THAT(enter("-help me"),
                StartsWith(":   Default commands\n" + kRuleLine + ":   -clear - clear console window;\n"));
    EXPECT_EQ(enter("-regs"), ":   Registered commands\n" + kRuleLine + ":   no registered commands\n: \n");
    EXPECT_THAT(
        enter("-sys"),
        testing::ContainsRegex(":   Screen resolution: [0-9]+ x [0-9]+\n.*: \n:   Memory usage: [0-9.]+ Kb"));

    const std::string heading = ":   Remaining references in the ZelMemory\n" + kRuleLine;
    EXPECT_EQ(enter("-gc"), heading + ":   ZelMemory is empty.\n: \n");
    const auto actor = addActor("Square");
    ZelG::track(actor, "first label");
    // Tracking the same object again replaces its label, so the list below shows "hero" and not
    // "first label".
    ZelG::track(actor, "hero");
    ZelG::track(group);
    // The button dies at the end of this statement. It is missing from the list, which shows that
    // tracking does not keep an object alive.
    ZelG::track(std::make_shared<ZelButton>(), "gone");
    // Both words match the same line, so one line is highlighted. An object tracked without a
    // label shows "?".
    EXPECT_EQ(enter("-gc Actor hero"), heading +
                                           ":   [object ZelActor] - hero\n:   [object ZelEntity] - ?\n: \n:  "
                                           " Num of highlighting lines: 1\n: \n");

    EXPECT_EQ(enter("-clear"), ": Type \"-help\" to view list of defaults commands.\n");
    // The column of line numbers starts again at 1.
    EXPECT_THAT(textsIn(*debugger.console), Contains("1\n"));
}

TEST_F(Debugger, RunsARegisteredCommandOnlyWithFittingWords) {
    Lines calls;
    const auto spawn = [&](const std::string& what, int count, bool isBig) {
        calls.push_back(what + std::to_string(count) + (isBig ? "!" : ""));
    };
    // The command names two classes although the function takes three arguments. One word is
    // therefore measured against the listed two, two words against the function's three, and the
    // unlisted third word is still checked as a Boolean.
    ZelG::registerCommandWithArgs(
        "spawn", spawn, ZelClasses{ZelClass::of<std::string>(), ZelClass::of<int>()}, "adds things");
    // An exception from a command must not escape: its text becomes the answer in the log.
    ZelG::registerCommand("fail", [] { throw std::runtime_error("It broke."); });

    const std::pair<std::string, std::string> cases[] = {
        {"spawn star 3 true", ""},
        {"spawn star 1.5 true", ": Value '1.5' is not '[class int]'.\n"},
        {"spawn star 3 yes", ": Value 'yes' is not '[class Boolean]'.\n"},
        {"spawn star", ": Incorrect number of arguments. Expected at least 2 but received 1.\n"},
        {"spawn star 3", ": Incorrect number of arguments. Expected at least 3 but received 2.\n"},
        {"spawn a 1 true 2", ": Incorrect number of arguments. Expected at most 3 but received 4.\n"},
        {"fail", ": It broke.\n"},
        {"fail now", ": Command 'fail' not supported arguments.\n"},
        {"jump", ": Unknown command: jump\n"},
    };
    for (const auto& [line, answer] : cases) EXPECT_EQ(enter(line), answer);
    // Of all the lines only the first one fitted, so the function ran once and no refused line
    // reached it.
    EXPECT_THAT(calls, ElementsAre("star3!"));
    EXPECT_THAT(enter("-regs"), HasSubstr(":   fail  - ...\n:   spawn [String] [int] - adds things\n"));
}

TEST_F(Debugger, RefusesRegistrationsThatDoNotFit) {
    const ZelListener function([](double) {});
    // Leaves just the greeting in the log, so that the comparison below can start from its last
    // word.
    debugger.console->clear();
    // Six calls leave four messages, because the second registration and the first removal succeed
    // in silence. The listener takes one argument, which does not fit the two classes given first.
    // Removing it a second time finds no command, and the message then says 'null' for the name.
    ZelG::registerCommandWithArgs("go", function, ZelClasses(2, ZelClass::of<double>()));
    ZelG::registerCommandWithArgs("go", function, ZelClasses(1, ZelClass::of<double>()));
    ZelG::registerCommand("go", [] {});
    ZelG::unregisterCommand(function);
    ZelG::unregisterCommand(function);
    ZelG::unregisterCommand("go");
    EXPECT_THAT(
        logText(),
        testing::EndsWith(
            "commands.\n: Command 'go' not registered. Reason: command method has 1 argument but it needs to "
            "be 2 to match.\n"
            ": Command 'go' already rigistered.\n: Command 'null' not found.\n: Command 'go' not found.\n"));
}

TEST_F(Debugger, EditsTheLineAndWalksItsHistoryInARing) {
    for (const char* line : {"a", "b", "a", "c"}) enter(line);
    Lines walked;
    for (const int code : {key::kUp, key::kUp, key::kUp, key::kUp, key::kDown}) {
        strike(code);
        walked.push_back(commandLine());
    }
    // The second "a" adds no entry, so the ring holds a, b, c and an empty line. The fourth Up
    // passes the oldest entry and reaches the empty line, from which Down leads back to "a".
    EXPECT_THAT(walked, ElementsAre("c", "b", "a", "", "a"));

    // Empties the line, which still shows the recalled "a".
    strike(key::kBackspace, '\b');
    type(" &");
    strike('E', U'é');
    strike(key::kEnter, '\r');
    EXPECT_EQ(commandLine(), " &é");
    // é takes two bytes in UTF-8, so deleting by bytes would leave half a letter behind.
    strike(key::kBackspace, '\b');
    EXPECT_EQ(commandLine(), " &");
}

TEST_F(Debugger, ScrollsTheLogByPagesAndReturnsToEachNewLine) {
    for (int count = 0; count < 16; ++count) ZelG::log(count);
    const auto& columns = dynamic_cast<Sprite&>(*debugger.console->getChildAt(1));
    const auto top = [&] { return columns.getChildAt(0)->y(); };
    const double newest = top();
    for (int count = 0; count < 5; ++count) strike(key::kPageUp);
    // Five pages are more than the log holds, so scrolling has to stop at its first line;
    // likewise, five pages down stop exactly at the newest.
    EXPECT_THAT(top(), testing::AllOf(testing::Gt(0), testing::Le(44)));
    for (int count = 0; count < 5; ++count) strike(key::kPageDown);
    EXPECT_EQ(top(), newest);

    strike(key::kPageUp);
    ZelG::log("new");
    // The log is now one line longer, so showing its end moves the column further up than before.
    EXPECT_LT(top(), newest);
}

TEST_F(Debugger, DropsTheOldestLineFromAThousandOn) {
    // A single call adds about 990 lines and keeps the greeting just below the limit; the twelve
    // lines after it push the greeting out.
    ZelG::log(std::string(990, '\n'));
    EXPECT_THAT(logText(), HasSubstr("Type"));
    for (int count = 0; count < 12; ++count) ZelG::log(count);
    EXPECT_THAT(logText(), Not(HasSubstr("Type")));
}

TEST_F(Debugger, ClosesOnlyTheConsoleOnEscapeAndKeepsItsKeysFromTheGame) {
    // The console is open, so the letter goes to its command line and the game's keyboard must not
    // see it.
    input.pressKey({'D', 'd'});
    EXPECT_FALSE(ZelG::keys->D);
    strike(key::kEscape, key::kEscape);
    // Escape must close the console without ending the program, so no exit code may be set.
    EXPECT_EQ(run.runtime().loop().exitCode(), std::nullopt);

    // With control and shift the key takes the whole debugger off the stage. The plain key brings
    // the monitor back, but the console stays shut, as Escape left it.
    strike(key::kBackquote, '~', {.control = true, .shift = true});
    EXPECT_EQ(debugger.monitor->stage(), nullptr);
    strike(key::kBackquote, '`');
    EXPECT_NE(debugger.monitor->stage(), nullptr);
    EXPECT_FALSE(debugger.console->visible());
}

TEST_F(Debugger, AnswersItsButtonsAndLetsAWindowBeDraggedWithoutTheGameNoticing) {
    click({602, 19});
    click({588, 19});
    click({569, 19});
    EXPECT_TRUE(ZelG::sounds->mute);
    EXPECT_NE(ZelG::debugDrawer, nullptr);
    EXPECT_FALSE(debugger.monitor->visible());

    input.press({200, 220});
    // The pointer moves by (30, -100), so the window goes from (11, 217) to the (41, 117) expected
    // below.
    input.move({230, 120});
    input.release();
    frames(2);
    // The window's close button is found relative to its new position, so the click also shows
    // that the button moved along.
    click({debugger.perfomance->x() + 440, debugger.perfomance->y() + 7});
    EXPECT_THAT((std::array{debugger.perfomance->x(), debugger.perfomance->y()}), ElementsAre(41, 117));
    EXPECT_FALSE(debugger.perfomance->visible());
    // The presses above all landed on the debugger, so the game's mouse has counted none.
    EXPECT_EQ(ZelG::mouse->pressCount(), 0U);

    click({621, 19});
    EXPECT_FALSE(debugger.visible());
}

TEST_F(Debugger, ListsWatchedValuesOnceABatchHasEnded) {
    const double emptyHeight = debugger.monitor->height();
    ZelG::beginWatch();
    ZelG::watchValue("a", 0.5);
    ZelG::watchValue("b", "text");
    ZelG::watchValue("c", true);
    ZelG::unwatchValue("b");
    // Between beginWatch and endWatch the window keeps its old texts, so a batch of changes shows
    // up in one go.
    EXPECT_THAT(textsIn(*debugger.monitor), ElementsAre("Monitor", "-", "-"));
    ZelG::endWatch();
    EXPECT_THAT(textsIn(*debugger.monitor), ElementsAre("Monitor", "a\nc", "0.5\ntrue"));
    EXPECT_GT(debugger.monitor->height(), emptyHeight);
}

TEST_F(Debugger, SamplesOnceASecondAndGraphsEvenARangeOfNothing) {
    ZelPerfomance& window = *debugger.perfomance;
    EXPECT_THAT(textsIn(window), Contains(StartsWith("Current 0.0 fps : Average 0.0 fps")));
    // With six samples in six seconds, a history of 3 must drop the older ones.
    window.history = 3;
    // The 90 shows up as 3 ms in the average. Platform is what remains of the total after the
    // other parts, so a total of 0 makes it 0 - 3 = -3.
    window.ratingUpdate.add(90);
    run.runFor(6s);
    EXPECT_EQ(window.fpsList.size(), 3U);
    EXPECT_THAT(textsIn(window), Contains("30.3 fps"));
    EXPECT_THAT(textsIn(window), Contains("Upd 3 ms : Rnd 0 ms : Plg 0 ms : Platform -3 ms : Total 0 ms"));
    // The samples are all alike, so the graph's range is zero. Dividing by it would give points
    // that are not finite and spoil these bounds.
    EXPECT_EQ(window.bounds(), (platform::Rect{0, -2, 448, 172}));
}

TEST_F(Debugger, ShowsEachLevelInItsColourWithSharpLetters) {
    const auto backdrop = addActor("Square", 320, 240);
    backdrop->scaleX = backdrop->scaleY = 32;
    // The changing rates give the graph in the saved picture some ups and downs.
    for (const double rate : {30, 20, 25, 15, 30, 28}) {
        app.stage().setFrameRate(rate);
        run.runFor(3s);
    }
    ZelG::watchValue("entities", ZelG::numOfActive());
    ZelG::watchValue("scale", ZelG::scale);
    enter("-help");
    enter("jump");
    ZelG::sounds->play("Nothing");
    ZelG::log("A result", ZelConsole::RESULT);
    // A colour may come without alpha; it is drawn opaque, as 0xFFFF00FF in the set below.
    ZelG::log("Any colour", 0xFF00FF);
    ZelG::log(nullptr);
    type("-gc");

    const platform::classic::Pixels shot = app.screenshot();
    shot.save(support::testFolder() + "/debugger.png");
    const platform::classic::Pixels log = shot.cropped({57, 46, 558, 165});
    std::set<std::uint32_t> colours(log.data().begin(), log.data().end());
    // Takes out the background, read at a place that no letter covers. Exactly the seven text
    // colours may be left: smoothed letters would add shades in between.
    colours.erase(log.pixel(550, 5));
    EXPECT_THAT(colours, testing::UnorderedElementsAre(0xFFFFFFFF, 0xFF80C4FC, 0xFF7EA460, 0xFFD65558,
                                                       0xFFF1E590, 0xFFFF00FF, 0xFFFFD200));
}

using SysButton = Framework;

TEST_F(SysButton, HasADifferentPictureForEachKindAndForThePointerOverIt) {
    const auto button = std::make_shared<ZelSysButton>();
    constexpr int kPitch = 16;
    platform::classic::Pixels sheet(32 * kPitch, 2 * kPitch, 0xFF101010);
    for (const int row : {0, 1}) {
        std::set<std::vector<std::uint32_t>> pictures;
        // Kind 32 is one past the last. The cell is found from kind(), which reads back what the
        // button accepted, so that pass crops a picture already in the set and the count stays at
        // 32.
        for (unsigned kind = 0; kind <= 32; ++kind) {
            button->setKind(kind);
            const platform::classic::PixelRect cell{static_cast<int>(button->kind()) * kPitch, row * kPitch,
                                                    kPitch, kPitch};
            if (kind < 32) sheet.draw(*button, platform::Matrix::translation(cell.x + 2, cell.y + 2));
            const platform::classic::Pixels picture = sheet.cropped(cell);
            pictures.emplace(picture.data().begin(), picture.data().end());
        }
        EXPECT_EQ(pictures.size(), 32U);
        // Sent after the first row, so the second row shows the pictures with the pointer over the
        // button.
        button->dispatchEvent(platform::classic::MouseEvent(platform::classic::MouseEvent::kMouseOver));
    }
    EXPECT_NE(sheet.cropped({0, 0, kPitch, kPitch}), sheet.cropped({0, kPitch, kPitch, kPitch}));
    sheet.save(support::testFolder() + "/icons.png");
}

// Stands in for the real drawer and notes the lines it is asked for instead of painting them.
// Lines in FUCHSIA, and lines asked for while no buffer is set, are left out.
struct RecordingDrawer : ZelDrawer {
    void drawLine(int x1, int y1, int x2, int y2, std::uint32_t color) override {
        if (color != ZelColor::FUCHSIA && buffer) lines.push_back({x1, y1, x2, y2});
    }

    std::vector<std::array<int, 4>> lines;
};

using Drawer = Framework;

TEST_F(Drawer, IsLedRoundTheEntitiesThatAllowIt) {
    addActor("Square", 100.7, 50);
    addActor("Square", 300, 300)->allowDebugDraw = false;
    const auto drawer = std::make_shared<RecordingDrawer>();
    ZelG::debugDrawer = drawer;
    frames();

    // Four sides of the box, then the two strokes of a cross at the entity's position. The
    // fraction of x 100.7 is dropped, so the box from 89 to 111 is centred on 100.
    const decltype(drawer->lines) expected{{89, 39, 111, 39}, {111, 39, 111, 61}, {111, 61, 89, 61},
                                           {89, 61, 89, 39},  {100, 48, 100, 53}, {98, 50, 103, 50}};
    ASSERT_EQ(drawer->lines.size(), 12U);
    // The first square's lines have to come last: the square added after it does not allow drawing
    // and must add none.
    EXPECT_EQ(std::vector(drawer->lines.begin() + 6, drawer->lines.end()), expected);
    // The buffer is set just for the drawing and must be gone once the frame is over.
    EXPECT_EQ(drawer->buffer, nullptr);
}

}  // namespace
}  // namespace zelkova
