/*
 * Draws the console window: a column of messages and a column of line numbers behind a mask, and a
 * field for the command line. Output of every kind ends in `appendLine`, which adds one entry to
 * both columns and calls `refresh` to trim them and set them against the bottom edge. Listings
 * open a colour block, log their lines without a level and close the block again. Scrolling only
 * shifts the two columns together, until the next entry puts them back.
 */
#include "zelkova/debug/ZelConsole.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/classic/Shape.h"
#include "platform/runtime/SystemFacts.h"
#include "platform/runtime/Text.h"
#include "zelkova/debug/ZelMemory.h"
#include "zelkova/utils/ZelColor.h"

namespace zelkova {
namespace {

// In pixels of the window.
constexpr int kTextLeft = 46;
// The text runs from 46 to 604 of the window's 618 pixels.
constexpr int kTextWidth = ZelConsole::kWidth - 60;
constexpr int kNumberingRight = 36;
constexpr int kLogBottom = ZelConsole::kHeight - 20;
constexpr int kLogBandHeight = ZelConsole::kHeight - 30;
constexpr int kScrollStep = 44;

constexpr int kMaxLines = 1000;
constexpr std::uint32_t kInputColor = 0xFFD200;

constexpr std::pair<std::string_view, std::uint32_t> kLevelColors[] = {
    {ZelConsole::ERROR, 0xD65558},
    {ZelConsole::DATA, 0x7EA460},
    {ZelConsole::RESULT, 0xF1E590},
};

// A number is taken as the colour itself, a string is looked up in the table. An unlisted name,
// such as `DEFAULT`, gives white, and so does a missing level.
std::uint32_t colorOf(const ZelLogLevel& level) {
    if (const int* color = std::get_if<int>(&level)) return *color & ZelColor::kRgbMask;
    if (const auto* given = std::get_if<std::string>(&level)) {
        for (const auto& [name, color] : kLevelColors) {
            if (name == *given) return color;
        }
    }
    return ZelColor::WHITE;
}

void dropFirstLine(platform::classic::TextField& column) {
    // The newline goes too: "a\nb\n" becomes "b\n". Without a newline, `find` gives the largest
    // value, adding 1 wraps it to 0, and nothing is cut.
    column.replaceText(0, column.text().find('\n') + 1, "");
}

}  // namespace

ZelConsole::ZelConsole(const std::shared_ptr<Sprite>& container, int x, int y)
    : ZelWindow(container, x, y, kWidth, kHeight) {
    setTitle("Console");
    createColumns();
    _tfInput = makeLabel(kTextLeft, kLogBottom, formatIn(kInputColor));
    _tfInput->setWidth(kTextWidth);
    _tfInput->setSelectable(true);
    // Comes last because it writes to the columns and logs the first line.
    clear();
}

void ZelConsole::log(const ZelValue& message, const ZelLogLevel& level) {
    // An explicit level wins over the open block, so a line logged with `DEFAULT` is white even
    // inside one.
    appendLine(": " + message.toString(),
               std::holds_alternative<std::monostate>(level) ? _blockColor : colorOf(level));
}

void ZelConsole::beginLog(const ZelLogLevel& level) {
    _blockColor = colorOf(level);
}

void ZelConsole::clear() {
    _tfConsole->setText("");
    _tfNumbering->setText("");
    _lineNum = 0;
    log("Type \"-help\" to view list of defaults commands.", DEFAULT);
}

void ZelConsole::help() {
    writeListing("Default commands",
                 {
                     "-clear - clear console window;",
                     "-help - shows this information;",
                     "-regs - show registered commands;",
                     "-sys - shows system information;",
                     "-gc - activate garbage collector and show results about tracked objects;",
                     "",
                     "Use \"PageUp\" & \"PageDown\" to scroll console.",
                 });
}

void ZelConsole::registeredCommands() {
    std::vector<std::string> lines = _commands.listing();
    if (lines.empty()) lines.emplace_back("no registered commands");
    writeListing("Registered commands", lines);
}

void ZelConsole::systemInfo() {
    using platform::numberToText;
    const platform::SystemFacts facts = platform::systemFacts();
    writeListing(
        "System Information",
        {
            "Language: " + facts.language,
            "OS: " + facts.os,
            "Pixel aspect ratio: " + numberToText(facts.pixelAspectRatio),
            "Player type: " + facts.playerType,
            "Screen DPI: " + numberToText(facts.screenDpi),
            "Screen resolution: " + std::to_string(facts.screenResolution.width) + " x " +
                std::to_string(facts.screenResolution.height),
            "Version: " + facts.version,
            "Debugger: " + ZelValue(facts.isDebugger).toString(),
            "",
            "Memory usage: " + numberToText(static_cast<double>(platform::memoryInUse()) / 1024) + " Kb",
        });
}

void ZelConsole::garbageCollector(std::vector<std::string> labels) {
    ZelMemory::callGarbageCollector(std::move(labels));
}

void ZelConsole::createColumns() {
    TextFormat format = formatIn(kWhite);
    format.leading = LINE_SPACING;
    _tfConsole = makeLabel(kTextLeft, 0, format);
    _tfConsole->setWidth(kTextWidth);
    _tfConsole->setWordWrap(true);
    _tfConsole->setAutoSize(TextField::AutoSize::left);
    _tfConsole->setSelectable(true);

    // Only colour and alignment differ from the message column; the shared font and leading keep
    // the numbers level with their lines.
    format.color = kGray;
    format.align = platform::classic::TextAlign::right;
    _tfNumbering = makeLabel(kNumberingRight, 0, format);
    _tfNumbering->setWidth(2 * TextField::kInset);
    _tfNumbering->setAutoSize(TextField::AutoSize::right);

    // The columns grow taller than the window, and this shape limits where they show. As a mask it
    // lends its area, not its colour.
    const auto band = std::make_shared<platform::classic::Shape>();
    band->graphics().beginFill(0);
    band->graphics().drawRect(0, kTitleBarHeight, kWidth, kLogBandHeight);
    band->graphics().endFill();

    const auto masked = std::make_shared<Sprite>();
    masked->addChild(_tfConsole);
    masked->addChild(_tfNumbering);
    masked->setMask(band);
    addBeneathCloseButton(masked);
}

void ZelConsole::appendLine(const std::string& text, std::uint32_t color) {
    // The count goes on when old entries are dropped, so a line keeps its number; only `clear`
    // starts again at 1.
    _tfNumbering->appendText(std::to_string(++_lineNum) + "\n");
    appendIn(*_tfConsole, text + "\n", color);
    refresh();
}

void ZelConsole::writeListing(const std::string& heading, const std::vector<std::string>& lines) {
    // There is one block colour and no nesting: `endLog` below returns to white even if the caller
    // had a block open.
    beginLog(DATA);
    log("  " + heading);
    log(ZelMemory::kRule);
    for (const std::string& line : lines) log(line.empty() ? line : "  " + line);
    log("");
    endLog();
}

void ZelConsole::refresh() {
    // Trimming comes before the placing below, which needs the final text height.
    if (_tfConsole->numLines() >= kMaxLines) {
        dropFirstLine(*_tfConsole);
        dropFirstLine(*_tfNumbering);
    }
    // The text's lower edge lands on 160: a height of 400 puts the top at -240. This also undoes
    // any scrolling.
    for (const auto& column : {_tfConsole, _tfNumbering}) column->setY(kLogBottom - column->textHeight());
}

void ZelConsole::scrollUp() {
    if (_tfConsole->y() <= 0) scrollBy(kScrollStep);
}

void ZelConsole::scrollDown() {
    // With a height of 404 and the top at -196, the bottom is at 208, past 180, so the columns
    // move up to -240. The bottom is then at 164 and a further call does nothing.
    if (_tfConsole->y() + _tfConsole->height() > kHeight) scrollBy(-kScrollStep);
}

void ZelConsole::scrollBy(int pixels) {
    for (const auto& column : {_tfConsole, _tfNumbering}) column->setY(column->y() + pixels);
}

}  // namespace zelkova
