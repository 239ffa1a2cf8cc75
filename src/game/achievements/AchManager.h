#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/achievements/Ach.h"

namespace zelkova {
class ZelCookie;
}

namespace game {

/// The achievements: their table, their counters, their store and the queue of their pop-ups. An id is a
/// family followed by a tier: 0 for bronze, 1 for silver, 2 for gold.
class AchManager {
public:
    AchManager() = delete;

    static constexpr const char* kStars = "mc_StarsAch";
    static constexpr const char* kBeetles = "mc_TrophiesAch";
    static constexpr const char* kClouds = "mc_CloudsLikeAch";
    static constexpr const char* kLevels = "mc_LevelCompleteAch";
    /// A family of one, and that one's id.
    static constexpr const char* kCollectAll = "mc_CollectAllAch";

    struct CupInfo {
        /// 0 for none, up to 3 for gold.
        int cup = 0;
        std::string caption;
    };

    /// Opens the store of that name, and fills the table.
    static void init(const std::string& name);
    static void dispose();
    static void loadAllAch();
    static void AddAchToStorage(const std::string& id, const std::string& title, const std::string& desc,
                                int threshold = 0);

    static void loadAchFromCookie();
    static void saveAchToCookie();
    /// Wipes the achievements and their counters, in memory and in the store.
    static void initAchCookie();

    /// In memory only: taps come too fast to write each.
    static void AddCloudsDispel();
    static void AddAchScore(int points);
    /// Does nothing when five have been found.
    static void AddBeetlesFound(int level);
    /// Whether the beetle of that level has been found.
    static bool isBeetleExists(int level);
    static int beetlesFoundedCount();

    /// Grants the achievement and queues its pop-up, if it is new and the count has reached its threshold.
    static bool getAch(const std::string& id, int count);
    static void grantTiers(const std::string& family, int count);
    /// Grants the last achievement if every family has its gold.
    static void grantCollectAll();
    static bool isCollect(const std::string& id);
    /// Absent for a name that is not a family.
    static std::optional<CupInfo> getCupInfo(const std::string& family);

    /// Advances the pop-ups by a frame. When one ends, the next is shown in the same frame.
    static void Update();
    static void DestroyCurrAchImmediatly();
    static bool isShowingAch();

    static inline std::map<std::string, Ach> achStorage;
    static inline int cloudsDispeled = 0;
    /// The levels in which a beetle was found; a slot of 0 or less is free.
    static inline std::array<int, 5> beetlesFound{};
    static inline int achScore = 0;
    /// The ids whose pop-ups are showing or waiting.
    static inline std::deque<std::string> queue;

    /// The store and its name, from `init` on.
    static std::unique_ptr<zelkova::ZelCookie> myCookie;
    static inline std::string cookieName;
};

}  // namespace game
