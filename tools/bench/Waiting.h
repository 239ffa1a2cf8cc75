#pragma once

/// The figures of start-up and of the pause. Times are in seconds.
namespace bench {

/// Launches `mirelop` itself and waits for its main menu.
double timeToMainMenu();

struct Bake {
    /// All the work from start to the main menu, nearly all of which is baking.
    double work;
    /// What the same start would take if work took no time.
    double ownTimers;
};

Bake measureBake();

/// The shares of a core that a level takes on the real clock, with a sound device, on all threads.
struct ProcessorUse {
    double playing;
    double paused;
};

ProcessorUse measureProcessorUse();

}  // namespace bench
