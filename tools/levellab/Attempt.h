#pragma once

#include <functional>
#include <string>

#include "levellab/Solution.h"

namespace levellab {

/// How an attempt stands after some frames.
struct Outcome {
    enum class State { playing, won, lost };

    State state = State::playing;
    int frame = 0;
    int stars = 0;
    int cloudsLeft = 0;
    int beetlesLeft = 0;
    platform::Point eye;
    /// From the eye's outline to the monster's sensor, in design units; 0 where they overlap.
    double gapToMonster = 0;
    /// How far the eye moved in the last frame, in design units.
    double eyeSpeed = 0;

    bool isPerfect() const { return state == State::won && stars == 3; }
    /// Whether the eye has come to a stop, untaken, so near the monster that it seems to have reached it.
    bool isBesideTheMonster() const;
    /// Whether the eye has come to a stop, untaken, with its centre beyond a side of the playfield, where a
    /// narrow screen does not show it.
    bool isOffSide() const;
    /// One character: the stars of a win, 'x' for a loss, '!' for an eye beside the monster at the end, 'o'
    /// for one at rest off a side, '.' for none of these.
    char mark() const;
    std::string text() const;
};

using Watcher = std::function<void(const Outcome&)>;

/// Plays the level that has just been built until it is won or lost, or until 20 s after the last input.
/// The watcher is called after every frame.
Outcome attempt(const Solution& solution, const Watcher& watcher = {});

/// Plays it in a copy of the process, so that the level stays as it was built. Throws std::logic_error
/// where the process has other threads.
Outcome attemptAside(const Solution& solution);

}  // namespace levellab
