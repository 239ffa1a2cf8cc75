#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/EmbeddedFile.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/TemporaryFolder.h"
#include "playtest/Player.h"

namespace bench {

constexpr platform::Size kScreenSize{1920, 1080};
constexpr int kLastLevel = 30;
/// The line of the trace channel that follows the building of the main menu.
constexpr std::string_view kGameReady = "Game API Ready";

/// The winning script of each level, as "NN.play".
platform::EmbeddedFiles solutionFiles();

/// True for one frame in a dozen: rendering all those of a long play would take minutes.
bool isFrameToRender();

/// The real container and game with nothing saved yet, and the things that the figures' player does.
class AppRun {
public:
    enum class Mode { singleGame, picker };

    explicit AppRun(platform::Clock::Kind clock = platform::Clock::Kind::virtualTime,
                    Mode mode = Mode::singleGame);

    playtest::Player& player() { return _player; }
    /// The function runs after each frame's update. A run has one.
    void onEachFrame(std::function<void()> watch);

    /// The level that is being played, from its building to its panel; otherwise 0.
    int level() const { return _level; }
    /// Counts restarts too.
    int levelsBuilt() const { return _levelsBuilt; }

    /// From start-up, unlocks the level and taps through the menus into it.
    void enter(int level);
    /// Makes the first move of the level's solution, without which the button does nothing, and restarts.
    void restart();
    /// Plays the solution of the level that has just been built, and goes on to the next if there is one.
    void win();
    /// From the picker to the game's main menu, and back.
    void visitGame();

private:
    platform::RuntimeOptions optionsFor(platform::Clock::Kind clock, Mode mode);
    void onTrace(std::string_view line);
    void pressUntil(platform::Point button, std::string_view text);

    platform::TemporaryFolder _storage;
    std::vector<std::string> _traceLines;
    int _level = 0;
    int _levelsBuilt = 0;
    platform::Runtime _runtime;
    playtest::Player _player{_traceLines};
};

}  // namespace bench
