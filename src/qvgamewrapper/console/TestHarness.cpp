/*
 * Builds the console window and keeps its log within bounds. createConsole has to run before log,
 * because it makes the text field to which log appends. The field is made even where no second
 * window is supported, while the window and the controls are then left out. Each logged message is
 * appended, coloured if it is an error, and followed by a trim of the oldest lines.
 */
#include "qvgamewrapper/console/TestHarness.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/classic/Stage.h"
#include "platform/classic/TextField.h"
#include "qvgamewrapper/console/ButtonLayout.h"

namespace qvgamewrapper {
namespace {

constexpr platform::Size kWindowSize{600, 800};
constexpr double kLogMargin = 10;
// The log is a square, from 10 to 580 in both directions; the controls begin right below it, at
// 580.
constexpr double kLogSide = 570;
constexpr double kControlsWidth = 1024;
constexpr double kControlsHeight = 120;
constexpr double kButtonSpacing = 4;
// Far more than the window shows. Without a bound a long session would keep every line, and lay out the
// whole text again for each new one.
constexpr std::ptrdiff_t kMaxLines = 500;

}  // namespace

const classic::TextFormat TestHarness::INFO_FORMAT{.size = 16, .bold = true};
const classic::TextFormat TestHarness::ERROR_FORMAT{.size = 16, .color = 0xFF0000, .bold = true};

void TestHarness::createConsole(const Commands& commands) {
    // Must stay above the support check, so that log has a field to write to in a run without a
    // window.
    createLogText();
    if (!platform::UtilityWindow::isSupported()) return;

    _window = std::make_unique<platform::UtilityWindow>("Mirelop console", kWindowSize);
    classic::Stage& stage = _window->stage();
    stage.graphics().beginFill(0xFFFFFF);
    stage.graphics().drawRect(0, 0, kWindowSize.width, kWindowSize.height);
    stage.graphics().endFill();

    createControls(commands);
    stage.addChild(uiContainer);
    stage.addChild(txtConsole);
    _window->activate();
}

void TestHarness::log(const std::string& message, int level) {
    // Taken before the append, so that the error format begins at the new line break and leaves
    // the earlier text alone.
    const std::size_t start = txtConsole->text().size();
    txtConsole->appendText("\n" + message);
    if (level != 0) txtConsole->setTextFormat(ERROR_FORMAT, start);
    // Trimming comes last because it shifts every position, which would make the start above
    // wrong.
    dropOldestLines();
}

void TestHarness::createLogText() {
    txtConsole = std::make_shared<classic::TextField>();
    txtConsole->setDefaultTextFormat({.size = 10});
    txtConsole->setBorder(0x000000);
    txtConsole->setWidth(kLogSide);
    txtConsole->setHeight(kLogSide);
    txtConsole->setPosition({kLogMargin, kLogMargin});
    txtConsole->scrollToEnd();
    txtConsole->setText("[Sandbox Start]");
}

void TestHarness::dropOldestLines() {
    const std::string& text = txtConsole->text();
    // A text has one line more than it has line breaks: 502 breaks are 503 lines, a surplus of 3.
    // One message can hold several lines, so the surplus can be more than 1.
    std::ptrdiff_t surplus = std::count(text.begin(), text.end(), '\n') + 1 - kMaxLines;
    if (surplus <= 0) return;
    std::size_t end = 0;
    // Each step moves just past the next break, so whole lines are cut, breaks included. The
    // surplus is always smaller than the number of breaks, so the search can't fail.
    for (; surplus > 0; --surplus) end = text.find('\n', end) + 1;
    txtConsole->replaceText(0, end, "");
}

void TestHarness::createControls(const Commands& commands) {
    const auto status = std::make_shared<classic::TextField>();
    status->setDefaultTextFormat(INFO_FORMAT);
    status->setText("Ready");
    status->setHeight(status->textHeight() + 2 * classic::TextField::kInset);
    status->setWidth(kControlsWidth);

    uiContainer = std::make_shared<classic::Sprite>();
    uiContainer->setY(kLogMargin + kLogSide);
    uiContainer->addChild(status);

    // The row starts below the status line. Its width and height do not hold the buttons back.
    ButtonLayout row({0, status->height(), kControlsWidth, kControlsHeight - status->height()},
                     kButtonSpacing);
    for (const auto& command : commands) row.addButton(std::make_shared<SimpleButton>(command));
    row.attach(*uiContainer);
    row.layout();
}

}  // namespace qvgamewrapper
