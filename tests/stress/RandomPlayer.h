#pragma once

#include <cstddef>
#include <deque>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Sight.h"
#include "playtest/Player.h"

namespace stress {

/// A restless player. It mostly taps what it sees, and now and then wins a level by its solution, so that it
/// gets everywhere; in between it does anything at any moment. A seed always gives the same play.
class RandomPlayer {
public:
    RandomPlayer(const std::vector<std::string>& traceLines, int seed);

    /// Returns early when the app exits.
    void play(int frames);
    /// Presses Back, with pauses for the lids, and returns whether that has ended the app.
    bool backOut();

    /// Every `Sight::place` that it has looked at, and "pop-up".
    const std::set<std::string>& seen() const { return _seen; }

private:
    using Kind = playtest::Command::Kind;

    void look();
    void planGesture(const Sight& sight);
    void planTap(platform::Point position, int frames);
    void planSwipe(platform::Point from, platform::Point to);
    void planAbsence();
    void planSolution(int level);
    void planWait(int frames) { _plan.push_back({.kind = Kind::wait, .number = frames}); }

    void step();
    void wait(int frames);
    void readTrace();

    int below(int limit) { return static_cast<int>(_random() % limit); }
    bool oneIn(int times) { return below(times) == 0; }
    platform::Point anywhere();
    platform::Point aim(const Sight& sight);

    const std::vector<std::string>& _traceLines;
    playtest::Player _player;
    std::mt19937 _random;
    std::deque<playtest::Command> _plan;
    std::set<std::string> _seen;
    std::size_t _linesRead = 0;
    /// Of a level that has been built and has not had its first frame.
    int _newLevel = 0;
    bool _isFreeEdition = false;
};

}  // namespace stress
