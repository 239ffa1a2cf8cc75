// The level designer's bench; docs/levels.md says how it is used.

#include <algorithm>
#include <cmath>
#include <exception>
#include <iostream>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "game/LevelManager.h"
#include "levellab/PathPicture.h"
#include "levellab/Search.h"
#include "levellab/Workbench.h"
#include "platform/runtime/Parallel.h"
#include "platform/storage/Files.h"

namespace levellab {
namespace {

// What the command line sets; a member keeps its default when its option is left out. `level`
// serves show and search, while `levels` and `trials` serve trial.
struct Options {
    std::string root = SOURCE_DIR;
    std::vector<int> size{800, 600};
    int level = 1;
    std::vector<int> levels;
    std::optional<std::string> script;
    std::string picture;
    int printEvery = 0;
    int trials = 10;
};

/// The script given, with a line for each stretch between semicolons, or else the level's solution.
std::string scriptFor(int level, const Options& options) {
    // Numbers below 10 get a leading zero, so level 7 reads tests/solutions/07.play under the
    // root.
    if (!options.script) {
        const std::string number = (level < 10 ? "0" : "") + std::to_string(level);
        return platform::readFile(options.root + "/tests/solutions/" + number + ".play");
    }
    std::string script = *options.script;
    std::replace(script.begin(), script.end(), ';', '\n');
    return script;
}

void show(const Options& options) {
    const Solution solution(scriptFor(options.level, options));
    Workbench::open(options.level);
    std::optional<PathPicture> picture;
    // The picture needs the frame on which the attempt ends before the watched attempt starts, so
    // the solution is played once aside first.
    if (!options.picture.empty()) picture.emplace(solution, attemptAside(solution).frame);

    Outcome before;
    const Outcome outcome = attempt(solution, [&](const Outcome& now) {
        if (picture) picture->watch(now);
        // `before` is the last outcome printed, not the last frame's, so a slow drift adds up
        // until it counts. With --every 10, an eye that moves 0.3 units a frame has gone 3 units
        // by the next tenth frame and is printed.
        const bool hasMoved = std::hypot(now.eye.x - before.eye.x, now.eye.y - before.eye.y) > 1;
        // A star is reported on whatever frame the count changes. The test for a positive
        // printEvery must come before the remainder, which would otherwise divide by zero.
        if (now.stars != before.stars ||
            (options.printEvery > 0 && now.frame % options.printEvery == 0 && hasMoved)) {
            std::cout << now.frame << ": " << std::lround(now.eye.x) << ' ' << std::lround(now.eye.y)
                      << (now.stars != before.stars ? " star\n" : "\n");
            before = now;
        }
    });
    std::cout << outcome.text() << '\n';
    if (picture) picture->save(options.picture);
}

/// Prints one line on the level, and returns whether it meets every rule.
bool trial(int level, const Options& options) {
    const Solution solution(scriptFor(level, options));
    Workbench::open(level);
    // An empty script has no inputs, so this shows what the level does untouched. It must still be
    // playing at the end, and its clouds are the baseline from which the solution's use of clouds
    // is counted below.
    const Outcome alone = attemptAside(Solution(""));
    const Outcome exact = attemptAside(solution);

    // Seeded with the level's number, so a level gets the same shifts on every run, whichever
    // other levels are tried with it.
    std::mt19937 random(level);
    std::string marks;
    for (int i = 0; i < options.trials; ++i) marks += attemptAside(solution.shifted(random)).mark();
    // Just the mark '3' counts as a win. The other marks show up in the printed line but do not
    // help the level pass.
    const auto wins = std::count(marks.begin(), marks.end(), '3');

    std::string faults;
    if (const auto strain = solution.strain()) faults += "; " + *strain;
    if (alone.state != Outcome::State::playing) faults += "; left alone it is " + alone.text();
    if (!exact.isPerfect()) faults += "; as written it is " + exact.text();
    if (exact.beetlesLeft > 0) faults += "; it leaves the beetle";
    // At least 80 percent must win, reckoned in whole numbers: 8 wins of 10 compare 80 with 80 and
    // pass, 7 compare 70 with 80 and fail.
    if (wins * 10 < options.trials * 8L) faults += "; it does not forgive a hand";

    // The flush shows each level's line at once and leaves nothing in the buffer for the next
    // level's process copies to inherit.
    std::cout << "level " << level << ": " << wins << " of " << options.trials << " [" << marks << "], "
              << solution.gestureCount() << " gestures, " << alone.cloudsLeft - exact.cloudsLeft
              << " clouds, " << exact.frame << " frames" << (faults.empty() ? "" : " FAILS") << faults << '\n'
              << std::flush;
    return faults.empty();
}

// Returns whether every level passed. The options are taken by value because an empty list is
// filled in here with all levels from 1.
bool trialEach(Options options) {
    if (options.levels.empty()) {
        options.levels.resize(game::LevelManager::totalLevels);
        std::iota(options.levels.begin(), options.levels.end(), 1);
    }
    bool areAllSound = true;
    // trial() stands left of the && so that it runs even after a failure. The other way round, the
    // first bad level would keep the rest from being played.
    for (const int level : options.levels) areAllSound = trial(level, options) && areAllSound;
    return areAllSound;
}

// Returns the exit code: 0 when all went well, 1 when a trial broke a rule, or CLI11's own code
// when the command line was wrong or asked for help.
int run(int argc, char** argv) {
    Options options;
    const CLI::Range anyLevel(1, game::LevelManager::totalLevels);
    CLI::App app("Plays levels, as they are on disk, in the real game.");
    // Falling through lets the app's own options follow a subcommand, as in "show 3 --size
    // 800x600". Subcommands inherit the setting when they are added, so it has to be made before
    // them.
    app.require_subcommand(1)->fallthrough();
    app.add_option("--root", options.root, "The repository");
    // A value such as 1024x768 is split at the x and must give two numbers, since both elements
    // are read without a check below.
    app.add_option("--size", options.size, "The screen, as WxH")
        ->delimiter('x')
        ->expected(2)
        ->allow_extra_args(false);
    app.add_option("--script", options.script, "Commands, parted by semicolons, in place of the solution");

    CLI::App* showing = app.add_subcommand("show", "Play a level once and say how it went");
    showing->add_option("level", options.level)->required()->check(anyLevel);
    showing->add_option("picture", options.picture, "A PNG of the eye's path over the level");
    showing->add_option("--every", options.printEvery, "Print the eye's position every so many frames");
    CLI::App* searching =
        app.add_subcommand("search", "Try every choice of the script's FROM..TO[:STEP] ranges");
    searching->add_option("level", options.level)->required()->check(anyLevel);
    CLI::App* trying = app.add_subcommand("trial", "Hold levels and their solutions to the rules");
    trying->add_option("levels", options.levels, "By default all")->check(anyLevel);
    trying->add_option("--trials", options.trials, "How often to play with shifted gestures");
    CLI11_PARSE(app, argc, argv);

    // Built after parsing, so that a request for help or a mistyped option does not start the
    // game. It must stay alive through the calls below, which play in it.
    const Workbench workbench({options.size[0], options.size[1]}, options.root + "/assets");
    if (*trying) return trialEach(options) ? 0 : 1;
    if (*showing) show(options);
    if (*searching) {
        Workbench::open(options.level);
        search(scriptFor(options.level, options));
    }
    return 0;
}

}  // namespace
}  // namespace levellab

int main(int argc, char** argv) {
    // Attempts are played in copies of the process, made by fork(), which must find it with one thread.
    platform::keepToOneThread();
    try {
        return levellab::run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "levellab: " << error.what() << '\n';
        // Sets an error apart from a trial that broke a rule, which ends with 1.
        return 2;
    }
}
