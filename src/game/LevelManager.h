#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/LevelProperties.h"
#include "zelkova/utils/PerRun.h"

namespace platform::classic {
class MovieClip;
}
namespace zelkova {
class ZelCookie;
}

namespace game {

/// The levels: the player's progress through them, and the layouts from which they are built.
class LevelManager {
public:
    LevelManager() = delete;

    static constexpr int totalLevels = 30;
    static constexpr int totalStars = 3 * totalLevels;
    /// Levels to a world: the meadow, the cave and the sky.
    static constexpr int kWorldLength = 10;

    /// Opens the store of that name.
    static void init(const std::string& name);
    static void dispose();

    static void loadLevelsInfoFromCookie();
    static void saveLevelsInfoToCookie();
    /// Wipes the progress, in memory and in the store.
    static void initLevelsCookie();
    /// Opens the levels that winning the first ten would, and saves nothing.
    static void unlockFirst10Levels();

    /// Levels count from 1.
    static LevelProperties& record(int level) { return levels.at(level - 1); }
    /// 0, 1 or 2.
    static int worldOf(int level) { return (level - 1) / kWorldLength; }

    /// Whole seconds played and levels restarted, in this run and all earlier ones.
    static int getTotalTime();
    static int getTotalDeaths();
    static int getLevelsScore();
    static int totalStarsCollected();

    /// Builds a level into `G::objects`, which must be empty. Throws std::invalid_argument without layouts.
    static void LoadLevel(int level);

    static inline std::array<LevelProperties, totalLevels> levels;
    /// A clip whose frame n holds the layout of level n, as its child "Level".
    static inline std::shared_ptr<platform::classic::MovieClip> Content_mc;

    /// Null until `init`.
    static std::unique_ptr<zelkova::ZelCookie> myCookie;

private:
    // As loaded. What this run counts is added at each save, so that nothing counts twice.
    static inline int _totalTime = 0;
    static inline int _totalDeaths = 0;
    static zelkova::PerRunValues _perRun;
};

}  // namespace game
