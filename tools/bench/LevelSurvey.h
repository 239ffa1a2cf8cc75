#pragma once

#include <array>

#include "bench/AppRun.h"

namespace bench {

/// What a level costs while its solution is played, in seconds.
struct LevelCosts {
    int level;
    /// The mean of a frame's timers, update and draw walk.
    double walks;
    /// The mean of those and the rendering, finished.
    double wholeFrame;
    /// The mean of frames that draw only this level's backdrop, rendered in turn with the whole ones.
    double backdropFrame;
    /// The whole frame in which the level is first built, with its uploads.
    double build;
    /// The same for a restart, which finds much of what it needs made already.
    double restart;
};

using LevelSurvey = std::array<LevelCosts, kLastLevel>;

/// Builds, restarts and wins every level in turn.
LevelSurvey surveyLevels();

}  // namespace bench
