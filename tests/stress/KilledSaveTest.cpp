#include <array>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Settings.h"
#include "game/LevelManager.h"
#include "game/achievements/AchManager.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/TemporaryFolder.h"

namespace stress {
namespace {

using game::AchManager;
using game::LevelManager;
using Clock = std::chrono::steady_clock;

constexpr int kUsualKills = 20;

/// The game's progress, loaded from a folder as the start-up loads it.
class Progress {
public:
    explicit Progress(const std::string& folder) : _run({.storageDirectory = folder}) {
        AchManager::init("ach6");
        AchManager::loadAchFromCookie();
        LevelManager::init("levvv6");
        LevelManager::loadLevelsInfoFromCookie();
    }
    ~Progress() {
        AchManager::dispose();
        LevelManager::dispose();
    }

    /// Counters of both stores, in the order in which they are written.
    std::vector<int*> counters() const {
        return {&AchManager::cloudsDispeled, &AchManager::achScore, &LevelManager::record(1).score,
                &LevelManager::record(LevelManager::totalLevels).score};
    }

    /// Saves a number higher than any so far in every counter, and returns it.
    int saveNext() const {
        const int number = *counters().front() + 1;
        for (int* counter : counters()) *counter = number;
        AchManager::saveAchToCookie();
        LevelManager::saveLevelsInfoToCookie();
        return number;
    }

private:
    platform::Runtime _run;
};

/// Writes the number of each finished save to the pipe.
[[noreturn]] void saveForever(const std::string& folder, int pipe) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const Progress progress(folder);
    while (true) {
        const int number = progress.saveNext();
        if (write(pipe, &number, sizeof number) < 0) _exit(1);
    }
}

/// Kills a process that is saving, about `share` of the way through a save. Returns the last that it
/// finished.
int killWhileSaving(const std::string& folder, double share) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::runtime_error("There is no pipe to be had.");
    const pid_t saver = fork();
    if (saver < 0) throw std::runtime_error("There is no process to be had.");
    if (saver == 0) saveForever(folder, ends[1]);
    close(ends[1]);

    int finished = 0;
    const auto awaitSave = [&] { return read(ends[0], &finished, sizeof finished) > 0; };
    awaitSave();
    const Clock::time_point start = Clock::now();
    awaitSave();
    std::this_thread::sleep_for(share * (Clock::now() - start));
    kill(saver, SIGKILL);

    while (awaitSave()) continue;
    close(ends[0]);
    int status = 0;
    waitpid(saver, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "The process ended by itself.";
    return finished;
}

TEST(KilledSaveTest, TheStoresAlwaysLoadAndNoFinishedSaveIsLost) {
    const platform::TemporaryFolder folder;
    std::mt19937 random(firstSeed());
    for (int kills = setting("MIRELOP_KILLS", kUsualKills); kills > 0 && !HasFailure(); --kills) {
        const int finished = killWhileSaving(folder.path(), std::uniform_real_distribution()(random));

        const Progress progress(folder.path());
        EXPECT_THAT(progress.counters(),
                    testing::Each(testing::Pointee(testing::AnyOf(finished, finished + 1))));
        // A store that does not load is moved aside, under another name.
        for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
            EXPECT_THAT(file.path().filename().string(),
                        testing::MatchesRegex(R"((ach6|levvv6)\.json(\.tmp)?)"));
        }
    }
}

}  // namespace
}  // namespace stress
