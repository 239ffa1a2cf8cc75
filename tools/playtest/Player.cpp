/*
 * Carries out script commands against the running app by sending input, running frames and reading
 * the trace lines that the run collects. play() hands each command to perform(), which does
 * nothing once the app has exited, so the rest of a script is passed over without an error.
 * `_linesSeen` marks how much of the trace has been dealt with: wait() and until() move it, and
 * level() depends on how they do. Positions stay in design units until just before they are sent.
 */
#include "playtest/Player.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/classic/Pixels.h"
#include "platform/gpu/Fit.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/DeviceInput.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Value.h"
#include "platform/storage/Store.h"

namespace playtest {
namespace {

using platform::Application;
using platform::Point;

constexpr platform::Rect kDesignArea{0, 0, 640, 480};
constexpr std::chrono::seconds kPatience{60};

// Where a player finds the game's buttons.
constexpr Point kPaidPlayButton{213, 240};
constexpr Point kFreePlayButton{509, 240};
constexpr Point kFirstLevelTile{83, 80};
constexpr Point kLevelTileSpacing{95, 68};
constexpr int kLevelColumns = 6;
/// More than the monster needs to finish its loop and lick, and the lids to close and open.
constexpr int kFramesToLevelSelect = 180;
/// The game's saved progress, which holds for each level whether it is unlocked.
constexpr std::string_view kProgressStore = "levvv6";

platform::DeviceInput& input() {
    return Application::current().input();
}

// As the game fits it: centred across and at the top, in whole pixels.
Point toScreen(Point position) {
    const platform::Size screen = Application::current().fullScreenSize();
    const platform::Rect fit =
        platform::gpu::fitShowAll(kDesignArea, {0, 0, 1.0 * screen.width, 1.0 * screen.height});
    // On a screen of 1280x720 the design area fits as 960x720, 160 pixels in from the left. The
    // scale is then 1.5, and (100, 40) lands on (310, 60).
    const double scale = std::trunc(fit.height) / kDesignArea.height;
    return {std::trunc(fit.x) + position.x * scale, position.y * scale};
}

/// A save that does not mention the level says nothing either way.
bool isLockedInSave(int level) {
    // The save counts levels from 0, so level 7 is looked up as "lev_6_unlocked".
    const platform::Value unlocked =
        platform::Store::open(kProgressStore)->get("lev_" + std::to_string(level - 1) + "_unlocked");
    return !unlocked.isNone() && !unlocked.toBool();
}

}  // namespace

void Player::play(const Script& script) {
    for (const Command& command : script) {
        try {
            perform(command);
        } catch (const std::exception& error) {
            throw std::runtime_error("line " + std::to_string(command.line) + ": " + error.what());
        }
    }
}

void Player::perform(const Command& command) {
    if (hasAppExited()) return;
    switch (command.kind) {
        case Command::Kind::wait: wait(command.number); break;
        case Command::Kind::until: until(command.text); break;
        case Command::Kind::press: press(command.position); break;
        case Command::Kind::move: move(command.position); break;
        case Command::Kind::release: release(); break;
        case Command::Kind::key: key(command.number); break;
        case Command::Kind::type: input().type(command.text); break;
        case Command::Kind::back: input().back(); break;
        case Command::Kind::deactivate: input().setActive(false); break;
        case Command::Kind::activate: input().setActive(true); break;
        case Command::Kind::shot: Application::current().screenshot().save(command.text); break;
        case Command::Kind::level: level(command.number); break;
    }
}

bool Player::hasAppExited() const {
    return platform::Runtime::current().loop().exitCode().has_value();
}

void Player::wait(int frames) {
    Application::current().runFrames(frames);
    // Lines traced during the wait count as seen, so a later until() has to be met by something
    // newer.
    _linesSeen = _traceLines.size();
}

void Player::until(std::string_view text) {
    const auto isTraced = [&] {
        // The mark moves past each line as it is tested, including the one that matches. If the
        // second of three new lines matches, the third is left for the next until().
        while (_linesSeen < _traceLines.size()) {
            if (_traceLines[_linesSeen++].find(text) != std::string::npos) return true;
        }
        return false;
    };
    // The loop can also stop because the app has exited, which ends the script and is no failure.
    if (!platform::Runtime::current().loop().runUntil(isTraced, kPatience) && !hasAppExited()) {
        throw std::runtime_error("no trace line contained '" + std::string(text) + "' within " +
                                 std::to_string(kPatience.count()) + " s");
    }
}

void Player::press(Point position) {
    input().press(toScreen(position));
}

void Player::move(Point position) {
    input().move(toScreen(position));
}

void Player::release() {
    input().release();
}

void Player::key(int code) {
    // Both are sent with no frame run between them.
    input().pressKey({code});
    input().releaseKey(code);
}

void Player::level(int number) {
    // hasTraced() searches the whole trace, while until() sees just the lines after the mark.
    // Without this check, a line that has already been passed would be waited for until time runs
    // out.
    if (!hasTraced("analytics: begin game")) until("analytics: begin game");
    wait(1);
    tap(hasTraced("Game API Ready:com.quorvane.mirelopfree") ? kFreePlayButton : kPaidPlayButton);
    wait(kFramesToLevelSelect);

    // Tiles run across in rows of six. Level 8 gives 7 divided by 6, so row 1 and column 1, and
    // the tap goes to (178, 148).
    const auto [row, column] = std::div(number - 1, kLevelColumns);
    tap({kFirstLevelTile.x + column * kLevelTileSpacing.x, kFirstLevelTile.y + row * kLevelTileSpacing.y});
    try {
        // Nothing may call wait() between the tap and this, or the line could be marked as seen
        // and never be found.
        until("analytics: begin level " + std::to_string(number));
    } catch (const std::runtime_error&) {
        // A locked tile takes the tap and does nothing, which would read like a fault of the game.
        if (isLockedInSave(number))
            throw std::runtime_error("level " + std::to_string(number) + " is locked in this save");
        throw;
    }
}

void Player::tap(Point position) {
    press(position);
    // Puts the press and the release on different frames. It also moves the trace mark, so after a
    // tap until() looks at what came since this frame.
    wait(1);
    release();
}

bool Player::hasTraced(std::string_view text) const {
    return std::ranges::any_of(_traceLines,
                               [&](const std::string& line) { return line.find(text) != line.npos; });
}

}  // namespace playtest
