/*
 * Drives the app through its menus and levels as a player would, with presses, releases and waits.
 * The app's trace lines steer this: onTrace() keeps the awaited ones and works out from them which
 * level is being played. restart() and win() look up the solution by that number, so a level must
 * have begun before they are called.
 */
#include "bench/AppRun.h"

#include <algorithm>
#include <array>

#include "app/Setup.h"
#include "platform/classic/Stage.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/DeviceInput.h"
#include "platform/storage/Store.h"
#include "qvgamewrapper/Start.h"

namespace bench {
namespace {

using platform::Application;
using platform::Point;
using playtest::Command;

constexpr std::string_view kGameBegun = "analytics: begin game";
constexpr std::string_view kLevelBegun = "analytics: begin level ";
constexpr std::string_view kLevelWon = "analytics: end level";
constexpr std::string_view kPickerShown = "showing picker";
/// All other lines are dropped: kept, they would read as a leak.
constexpr std::array kAwaitedLines{kGameReady, kGameBegun, kLevelBegun, kLevelWon, kPickerShown};

// Where a player finds the buttons on this screen, in design units.
constexpr Point kRestartButton{-63, 444};
constexpr Point kNextButton{468, 430};
constexpr Point kPickerPlayButton{-28, 203};
constexpr int kFramesToThePicker = 30;
constexpr int kFramesForTheLids = 60;
constexpr int kFramesPerRendering = 12;

// Level 7 is looked up as "07.play", in line with the two-digit names.
playtest::Script solutionOf(int level) {
    const std::string name = (level < 10 ? "0" : "") + std::to_string(level) + ".play";
    return playtest::parseScript(platform::embeddedBytes(solutionFiles(), name));
}

// Puts the number in place of the text between the key's opening tag and the next tag, so that a
// wid of 480 becomes 1920. The key has to be in the descriptor already.
void setSetting(std::string& descriptor, const std::string& key, int value) {
    const std::string opening = "xml:lang=\"" + key + "\">";
    const std::size_t start = descriptor.find(opening) + opening.size();
    descriptor.replace(start, descriptor.find('<', start) - start, std::to_string(value));
}

/// The shipped one, but for the size that it gives the window.
std::string pickerDescriptor() {
    std::string descriptor = app::readDescriptor(app::appDirectory() + "/multi.xml");
    setSetting(descriptor, "wid", kScreenSize.width);
    setSetting(descriptor, "hei", kScreenSize.height);
    return descriptor;
}

}  // namespace

bool isFrameToRender() {
    return Application::current().frameCount() % kFramesPerRendering == 0;
}

// Building the options reads the temporary folder's path and hands the runtime a callback into
// this object. The members that onTrace() uses must therefore stay declared before _runtime, so
// that they exist before it and are destroyed after it.
AppRun::AppRun(platform::Clock::Kind clock, Mode mode) : _runtime(optionsFor(clock, mode)) {
    qvgamewrapper::start();
    if (mode == Mode::picker) _player.wait(kFramesToThePicker);
}

void AppRun::onEachFrame(std::function<void()> watch) {
    Application::current().stage().addEventListener(platform::classic::Stage::kEnterFrame,
                                                    [watch = std::move(watch)] { watch(); });
}

void AppRun::enter(int level) {
    // The saved keys count from 0, so level 7 is unlocked by lev_6_unlocked. This has to be stored
    // before the player goes through the menus.
    platform::Store::open("levvv6")->data()["lev_" + std::to_string(level - 1) + "_unlocked"] = true;
    _player.level(level);
}

void AppRun::restart() {
    for (const Command& command : solutionOf(_level)) {
        _player.perform(command);
        // The first release completes the first move; the rest of the solution is not played.
        if (command.kind == Command::Kind::release) break;
    }
    _player.wait(2);
    pressUntil(kRestartButton, kLevelBegun);
}

void AppRun::win() {
    // Kept aside because onTrace() sets _level to 0 when the win is reported, and the number is
    // needed again at the end.
    const int level = _level;
    _player.play(solutionOf(level));
    // The win may be reported while the script is still playing. Waiting for it then would mean
    // waiting for a line that has already passed.
    if (_level != 0) _player.until(kLevelWon);
    _player.wait(kFramesForTheLids);
    // The last level has no successor whose beginning could be awaited.
    if (level < kLastLevel) pressUntil(kNextButton, kLevelBegun);
}

void AppRun::visitGame() {
    _player.wait(2);
    _player.press(kPickerPlayButton);
    _player.release();
    _player.until(kGameReady);
    _player.wait(kFramesForTheLids);
    Application::current().input().back();
    _player.until(kPickerShown);
    _player.wait(2);
}

platform::RuntimeOptions AppRun::optionsFor(platform::Clock::Kind clock, Mode mode) {
    return {.clock = clock,
            .seed = 1,
            .screenSize = kScreenSize,
            .appDirectory = app::appDirectory(),
            .storageDirectory = _storage.path(),
            .descriptor = mode == Mode::picker ? pickerDescriptor() : app::readDescriptor(""),
            .onTrace = [this](std::string_view line) { onTrace(line); }};
}

void AppRun::onTrace(std::string_view line) {
    const auto isInLine = [&](std::string_view text) { return line.find(text) != line.npos; };
    // An awaited text may stand anywhere in a line for it to be kept, but below it must open the
    // line to change the level.
    if (std::ranges::any_of(kAwaitedLines, isInLine)) _traceLines.emplace_back(line);

    if (line.starts_with(kLevelBegun)) {
        // From "analytics: begin level 7" this leaves "7". A restarted level reports its beginning
        // again and so is counted again.
        _level = std::stoi(std::string(line.substr(kLevelBegun.size())));
        ++_levelsBuilt;
    } else if (line.starts_with(kLevelWon)) {
        _level = 0;
    }
}

// The button stays pressed until the line arrives and is released only then.
void AppRun::pressUntil(Point button, std::string_view text) {
    _player.press(button);
    _player.until(text);
    _player.release();
}

}  // namespace bench
