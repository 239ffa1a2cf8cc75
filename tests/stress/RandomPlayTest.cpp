/*
 * Plays the app with random input, seed after seed, until a total number of frames is used up or a
 * check fails. Each seed gets a run of its own, in which a RandomPlayer plays and then backs out,
 * and the run's trace must hold no error line. What the run reached is added to tallies in the
 * fixture, which are printed at the end. The frame tally also steers the loop: it decides whether
 * another seed starts and how many frames that one may have.
 */
#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "RandomPlayer.h"
#include "Settings.h"
#include "platform/runtime/Application.h"
#include "platform/storage/Files.h"
#include "platform/storage/Store.h"
#include "qvgamewrapper/Start.h"
#include "support/Folders.h"
#include "support/TestRun.h"

namespace stress {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Key;

constexpr int kLevels = 30;
constexpr int kUsualFrames = 4000;
constexpr int kMostFramesOfASeed = 30000;
/// Small, because baking the art takes longer than the play.
constexpr std::array<platform::Size, 3> kScreens{{{320, 240}, {427, 240}, {512, 300}}};

/// The places that only the trace tells of.
constexpr std::array<std::pair<const char*, const char*>, 6> kTracedPlaces{{
    {"Game API Ready:com.quorvane.mirelopfree", "free edition"},
    {"mc_CreditsInformation", "credits"},
    {"GameAPIEvent:qvRequestShowMoreGames", "more games"},
    {"showing web view", "news"},
    {"Showing 3rd Party Ad", "interstitial"},
    {"Game Quit.", "quit"},
}};

void unlockAllLevels() {
    const auto store = platform::Store::open("levvv6");
    // The keys count from 0, so level 1 is `lev_0_unlocked` and level 30 is `lev_29_unlocked`.
    for (int index = 0; index < kLevels; ++index) {
        store->data()["lev_" + std::to_string(index) + "_unlocked"] = true;
    }
}

/// The parameter names the descriptor.
class RandomPlay : public testing::TestWithParam<std::string> {
protected:
    /// One run of the app, which depends on nothing but the seed and, for where it stops, the frames.
    void playSeed(int seed, int frames) {
        // At once, so that it is there after a crash.
        std::printf("seed %d, after %d frames\n", seed, framesPlayed);
        std::fflush(stdout);

        // Seed 5, for example, gets the screen at 5 % 3 = 2, which is 512 by 300, and the mouse;
        // as 5 % 4 is 1, its levels are unlocked too.
        support::TestRun run(
            {.seed = seed,
             .screenSize = kScreens.at(seed % kScreens.size()),
             .pointer = seed % 5 == 0 ? platform::RuntimeOptions::Pointer::mouse
                                      : platform::RuntimeOptions::Pointer::touch,
             .descriptor = platform::readFile(support::appFolder() + "/" + GetParam() + ".xml")});
        // Needs the run, which brings the storage folder, and comes before the start, so that the
        // app finds the levels open from the beginning.
        if (seed % 4 != 0) unlockAllLevels();
        qvgamewrapper::start();

        RandomPlayer player(run.traceLines(), seed);
        player.play(frames);
        EXPECT_TRUE(player.backOut()) << "Back did not lead out of: " << Sight::now().place;
        EXPECT_THAT(run.traceLines(), testing::Each(testing::Not(HasSubstr("ERROR"))));
        count(run, player);
    }

    // Call it while the run still exists, as the frames are read from the current application.
    // They include those spent on backing out, so the total can pass the limit.
    void count(support::TestRun& run, const RandomPlayer& player) {
        framesPlayed += static_cast<int>(platform::Application::current().frameCount());
        wins += run.traced("analytics: end level");
        for (const std::string& line : run.traceLines()) {
            if (line.starts_with("analytics: begin level")) levels.insert(line);
        }
        // A set, so a place counts once per seed, however often it was visited.
        for (const std::string& place : player.seen()) ++seedsByPlace[place];
        for (const auto& [line, place] : kTracedPlaces) {
            if (run.traced(line) > 0) ++seedsByPlace[place];
        }
    }

    void report() const {
        std::printf("%d frames, %zu different levels, %d wins\n", framesPlayed, levels.size(), wins);
        for (const auto& [place, seeds] : seedsByPlace) std::printf("  %s: %d seeds\n", place.c_str(), seeds);
    }

    int framesPlayed = 0;
    int wins = 0;
    std::set<std::string> levels;
    std::map<std::string, int> seedsByPlace;
};

TEST_P(RandomPlay, BreaksNothingAndBackStillLeadsOut) {
    const int frames = setting("MIRELOP_FRAMES", kUsualFrames);
    // With 4000 frames, seed 1 is offered all of them, and seed 2 starts only if the app exits
    // early. A failure ends the loop, so the last seed printed is the one to repeat.
    for (int seed = firstSeed(); framesPlayed < frames && !HasFailure(); ++seed) {
        playSeed(seed, std::min(frames - framesPlayed, kMostFramesOfASeed));
    }
    report();
    EXPECT_THAT(seedsByPlace, Contains(Key("level"))) << "The player has lost its way.";
}

// Each value is both a descriptor's file name without ".xml" and the suffix of a test name, for
// which GoogleTest takes only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Modes, RandomPlay, testing::Values("application", "multi"),
                         [](const auto& mode) { return mode.param; });

}  // namespace
}  // namespace stress
