#include "RandomPlayer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/classic/Pixels.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/Files.h"
#include "support/Folders.h"

namespace stress {
namespace {

using platform::Application;
using platform::Point;

constexpr Point kPaidPlayButton{213, 240};
constexpr Point kFreePlayButton{509, 240};
constexpr Point kCreditsMenuButton{340, 440};
constexpr double kQuitButtonTop = 430;
constexpr int kEscape = 27;
/// Backspace, Tab, Enter, Space, an arrow, Delete, D and the grave accent.
constexpr std::array kKeys{8, 9, 13, 32, 37, 46, 68, 192};

constexpr int kFramesToLevelSelect = 150;
constexpr int kFramesToPanel = 300;
constexpr int kFramesForTheLids = 60;
/// The longest way out: a page, a level, the level select, the main menu and the picker, and a screen that
/// the lids were closing for.
constexpr int kMostBackPresses = 6;

std::uint64_t frameCount() {
    return Application::current().frameCount();
}

/// While loading or on the main menu. Starting again costs as much as thousands of frames.
bool mayQuit(const playtest::Command& command) {
    using Kind = playtest::Command::Kind;
    const bool isBack =
        command.kind == Kind::back || (command.kind == Kind::key && command.number == kEscape);
    return isBack || command.position.y > kQuitButtonTop;
}

}  // namespace

RandomPlayer::RandomPlayer(const std::vector<std::string>& traceLines, int seed)
    : _traceLines(traceLines), _player(traceLines), _random(seed) {}

void RandomPlayer::play(int frames) {
    const std::uint64_t last = frameCount() + frames;
    while (frameCount() < last && !_player.hasAppExited()) {
        if (_plan.empty()) look();
        step();
    }
}

bool RandomPlayer::backOut() {
    _player.perform({.kind = Kind::activate});
    _player.release();
    for (int press = 0; press < kMostBackPresses; ++press) {
        _player.perform({.kind = Kind::back});
        _player.wait(kFramesForTheLids);
    }
    return _player.hasAppExited();
}

void RandomPlayer::look() {
    const Sight sight = Sight::now();
    _seen.insert(sight.place);
    if (sight.hasPopUp) _seen.insert("pop-up");
    // Only a picture that is asked for is rendered.
    if (oneIn(400)) Application::current().screenshot();

    // Left to chance, most runs would end before their first level.
    if (sight.place == "menu" && oneIn(4)) {
        // From the credits, which look the same to this player, the first tap leads to the main menu.
        if (oneIn(3)) planTap(kCreditsMenuButton, 1);
        planTap(_isFreeEdition ? kFreePlayButton : kPaidPlayButton, 1);
        planWait(oneIn(2) ? kFramesToLevelSelect : below(kFramesToLevelSelect));
    } else if (sight.targets.empty() || (sight.place == "loading" && !oneIn(4))) {
        planWait(1 + below(40));
    } else {
        planGesture(sight);
        const bool isAtTheDoor = sight.place == "menu" || sight.place == "loading";
        if (isAtTheDoor && std::ranges::any_of(_plan, mayQuit) && !oneIn(10)) _plan.clear();
        // Often none or hardly any, so that the next gesture falls into whatever this one has begun.
        planWait(below(oneIn(2) ? 4 : 40));
    }
}

void RandomPlayer::planGesture(const Sight& sight) {
    const int roll = below(100);
    if (roll < 55) {
        planTap(aim(sight), below(3));
    } else if (roll < 65) {
        planTap(aim(sight), below(60));
    } else if (roll < 80) {
        planSwipe(aim(sight), oneIn(2) ? aim(sight) : anywhere());
    } else if (roll < 86) {
        planAbsence();
    } else if (roll < 92) {
        _plan.push_back({.kind = Kind::key, .number = kKeys.at(below(kKeys.size()))});
    } else if (roll < 94) {
        _plan.push_back({.kind = Kind::type, .text = oneIn(2) ? "Zoë" : "\"<&\\"});
    } else if (roll < 96) {
        // The finger stays down through whatever comes next.
        _plan.push_back({.kind = Kind::press, .position = aim(sight)});
    } else {
        _plan.push_back({.kind = oneIn(2) ? Kind::back : Kind::key, .number = kEscape});
    }
}

void RandomPlayer::planTap(Point position, int frames) {
    _plan.push_back({.kind = Kind::press, .position = position});
    planWait(frames);
    _plan.push_back({.kind = Kind::release});
}

void RandomPlayer::planSwipe(Point from, Point to) {
    _plan.push_back({.kind = Kind::press, .position = from});
    const int moves = 2 + below(8);
    for (int move = 1; move <= moves; ++move) {
        const double share = 1.0 * move / moves;
        planWait(1);
        _plan.push_back({.kind = Kind::move,
                         .position = {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)}});
    }
    planWait(1);
    _plan.push_back({.kind = Kind::release});
}

// At the front, so that it can break into a gesture or a solution.
void RandomPlayer::planAbsence() {
    _plan.push_front({.kind = Kind::activate});
    _plan.push_front({.kind = Kind::wait, .number = below(oneIn(2) ? 3 : 50)});
    if (oneIn(10)) _plan.push_front({.kind = Kind::back});
    _plan.push_front({.kind = Kind::deactivate});
}

void RandomPlayer::planSolution(int level) {
    const std::string number = (level < 10 ? "0" : "") + std::to_string(level);
    const std::string path = support::sourceFolder() + "/tests/solutions/" + number + ".play";
    if (!platform::fileExists(path)) return;

    const playtest::Script solution = playtest::parseScript("activate\nrelease\n" + platform::readFile(path));
    _plan.assign(solution.begin(), solution.end());
    planWait(oneIn(2) ? kFramesToPanel : below(kFramesToPanel));
}

void RandomPlayer::step() {
    if (oneIn(150)) planAbsence();
    const playtest::Command command = std::move(_plan.front());
    _plan.pop_front();
    if (command.kind == Kind::wait) {
        wait(command.number);
    } else {
        _player.perform(command);
    }

    readTrace();
    if (const int level = std::exchange(_newLevel, 0); level != 0 && oneIn(4)) planSolution(level);
}

// Ends early as a level is built, which is when its solution has to begin.
void RandomPlayer::wait(int frames) {
    const std::uint64_t last = frameCount() + frames;
    const auto isOver = [&] {
        readTrace();
        return frameCount() >= last || _newLevel != 0;
    };
    platform::Runtime::current().loop().runUntil(isOver, std::chrono::hours(1));
}

void RandomPlayer::readTrace() {
    constexpr std::string_view kLevelBegins = "analytics: begin level ";
    for (; _linesRead < _traceLines.size(); ++_linesRead) {
        const std::string& line = _traceLines[_linesRead];
        if (line.starts_with(kLevelBegins)) _newLevel = std::stoi(line.substr(kLevelBegins.size()));
        if (line.starts_with("Game API Ready:")) _isFreeEdition = line.ends_with("free");
    }
}

// A little beyond the edges of a wide screen, as a drag can go.
Point RandomPlayer::anywhere() {
    return {below(900) - 130.0, below(520) - 20.0};
}

Point RandomPlayer::aim(const Sight& sight) {
    return oneIn(6) ? anywhere() : sight.targets[below(static_cast<int>(sight.targets.size()))];
}

}  // namespace stress
