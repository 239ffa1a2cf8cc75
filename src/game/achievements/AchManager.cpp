/*
 * Decides which achievements are granted, keeps their progress in a cookie store and plays their
 * pop-ups one at a time. `init` opens the store and fills the table; only then can
 * `loadAchFromCookie` bring in saved progress. Callers pass a count to `grantTiers` or `getAch`,
 * which marks the entry, adds its score, stores both and queues the id. `Update` works on the head
 * of that queue until `Ach::Destroy` takes it off. The queue holds ids while the map owns the
 * achievements, so each queued id must be a key of the map.
 */
#include "game/achievements/AchManager.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "game/SaturatingAdd.h"
#include "zelkova/ZelCookie.h"
#include "zelkova/utils/PerRun.h"

namespace game {
namespace {

constexpr int kTiers = 3;
constexpr int kScorePerPoint = 500;
// Written by a wipe. A fresh array holds 0 instead, and `isTaken` treats both as free.
constexpr int kFreeSlot = -1;

struct Achievement {
    std::string_view id;
    const char* text;
    int threshold;
    int points;
};

// Each id must equal a family's name plus its tier, as `idOf` builds it, because the lookups in
// `achStorage` throw for an unknown key. Within a family the thresholds rise with the tier.
constexpr std::array<Achievement, 13> kAchievements{{
    {"mc_StarsAch0", "Collect 30 stars.", 30, 50},
    {"mc_StarsAch1", "Collect 60 stars.", 60, 100},
    {"mc_StarsAch2", "Collect all stars.", 90, 250},
    {"mc_TrophiesAch0", "Find first beetle.", 1, 20},
    {"mc_TrophiesAch1", "Find three beetles.", 3, 50},
    {"mc_TrophiesAch2", "Find five beetles.", 4, 80},
    {"mc_CloudsLikeAch0", "Dispel 25 clouds.", 25, 10},
    {"mc_CloudsLikeAch1", "Dispel 50 clouds.", 50, 20},
    {"mc_CloudsLikeAch2", "Dispel 100 clouds.", 100, 30},
    {"mc_LevelCompleteAch0", "Complete 10 levels.", 10, 20},
    {"mc_LevelCompleteAch1", "Complete 20 levels.", 20, 40},
    {"mc_LevelCompleteAch2", "Complete all levels.", 30, 80},
    {"mc_CollectAllAch", "Collect all achievements.", 0, 250},
}};

// One row of cup captions. A caption names the next goal, so its index is the number of cups
// already won.
struct Family {
    std::string_view name;
    /// By cup, from none to gold.
    std::array<const char*, kTiers + 1> captions;
};

constexpr std::array<Family, 4> kFamilies{{
    {AchManager::kStars,
     {"Collect 30 stars for bronze cup", "Collect 60 stars for silver cup", "Collect all stars for gold cup",
      "You've collected all the stars!"}},
    {AchManager::kBeetles,
     {"Find the beetle for bronze cup", "Find three beetles for silver cup", "Find five beetles for gold cup",
      "You've collected all the beetles!"}},
    {AchManager::kClouds,
     {"Dispel 25 clouds for bronze cup", "Dispel 50 clouds  for silver cup", "Dispel 100 clouds for gold cup",
      "You've dispel more then 100 clouds!"}},
    {AchManager::kLevels,
     {"Complete 10 levels for bronze cup", "Complete 20 levels for silver cup",
      "Complete all levels for gold cup", "You've completed game!"}},
}};

// Family "mc_StarsAch" and tier 2 give "mc_StarsAch2", the gold one.
std::string idOf(std::string_view family, int tier) {
    return std::string(family) + std::to_string(tier);
}

// Searches from gold downwards, so the highest granted tier decides even if a lower one is not
// granted. With tiers 0 and 1 granted, the loop stops at 2, for silver.
int cupOf(const Family& family) {
    int cup = kTiers;
    while (cup > 0 && !AchManager::isCollect(idOf(family.name, cup - 1))) --cup;
    return cup;
}

std::string beetleKey(std::size_t slot) {
    return "beetlesFound_" + std::to_string(slot);
}

// Level numbers must therefore start at 1: a beetle stored for level 0 would leave its slot free.
bool isTaken(int slot) {
    return slot > 0;
}

}  // namespace

// Defined here because the header only declares `ZelCookie`, and a `unique_ptr` needs the complete
// type to delete it.
std::unique_ptr<zelkova::ZelCookie> AchManager::myCookie;

namespace {

// `dispose` restores the statics named here, so a new one that belongs to a run has to join the
// list.
zelkova::PerRunValues perRun(AchManager::myCookie, AchManager::cookieName, AchManager::achStorage,
                             AchManager::queue, AchManager::beetlesFound, AchManager::cloudsDispeled,
                             AchManager::achScore);

}  // namespace

void AchManager::init(const std::string& name) {
    cookieName = name;
    myCookie = std::make_unique<zelkova::ZelCookie>();
    myCookie->open(cookieName);
    // Fills the table with ungranted entries. Saved progress is not read until `loadAchFromCookie`
    // is called.
    loadAllAch();
}

void AchManager::dispose() {
    perRun.restore();
}

void AchManager::loadAllAch() {
    for (const Achievement& row : kAchievements) {
        AddAchToStorage(std::string(row.id), "", row.text, row.threshold);
    }
}

void AchManager::AddAchToStorage(const std::string& id, const std::string& title, const std::string& desc,
                                 int threshold) {
    // Replaces an entry with the same id, so filling the table again also clears its grant and its
    // counter in memory.
    achStorage.insert_or_assign(id, Ach(id, title, desc, threshold));
}

// Walks the table to learn which keys to read, so with an empty table no achievement is restored,
// just the shared counters and the beetles.
void AchManager::loadAchFromCookie() {
    for (auto& [id, ach] : achStorage) {
        ach.active = myCookie->read(id + "_active").toBool();
        ach.cntCur = myCookie->read(id + "_cntCur").toInt();
    }
    cloudsDispeled = myCookie->read("cloudsDispeled").toInt();
    achScore = myCookie->read("achScore").toInt();
    for (std::size_t slot = 0; slot < beetlesFound.size(); ++slot) {
        beetlesFound[slot] = myCookie->read(beetleKey(slot)).toInt();
    }
}

void AchManager::saveAchToCookie() {
    for (const auto& [id, ach] : achStorage) {
        myCookie->write(id + "_active", ach.active);
        myCookie->write(id + "_cntCur", ach.cntCur);
    }
    myCookie->write("cloudsDispeled", cloudsDispeled);
    myCookie->write("achScore", achScore);
    for (std::size_t slot = 0; slot < beetlesFound.size(); ++slot) {
        myCookie->write(beetleKey(slot), beetlesFound[slot]);
    }
}

// Keeps the table's entries and resets their progress. Each value is written to the store at once,
// so no `saveAchToCookie` is needed afterwards.
void AchManager::initAchCookie() {
    for (auto& [id, ach] : achStorage) {
        ach.active = false;
        ach.cntCur = 0;
        myCookie->write(id + "_active", 0);
        myCookie->write(id + "_cntCur", 0);
    }
    cloudsDispeled = achScore = 0;
    myCookie->write("cloudsDispeled", 0);
    myCookie->write("achScore", 0);
    beetlesFound.fill(kFreeSlot);
    for (std::size_t slot = 0; slot < beetlesFound.size(); ++slot)
        myCookie->write(beetleKey(slot), kFreeSlot);
}

void AchManager::AddCloudsDispel() {
    // Saturates, as an overflowing count would be undefined behaviour and could not be compared
    // with a threshold. The store gets the count from `getAch`, when a cloud tier is granted, or
    // from `saveAchToCookie`.
    cloudsDispeled = saturatingAdd(cloudsDispeled, 1);
}

void AchManager::AddAchScore(int points) {
    achScore = saturatingAdd(achScore, points);
    myCookie->write("achScore", achScore);
}

// Takes the first free slot without looking for duplicates. Callers ask `isBeetleExists` first, or
// one level could fill two slots and count twice.
void AchManager::AddBeetlesFound(int level) {
    const auto slot = std::ranges::find_if_not(beetlesFound, isTaken);
    if (slot == beetlesFound.end()) return;
    *slot = level;
    myCookie->write(beetleKey(slot - beetlesFound.begin()), level);
}

// Compares raw slot values, so the level must be positive: 0 or -1 would match a free slot.
bool AchManager::isBeetleExists(int level) {
    return std::ranges::find(beetlesFound, level) != beetlesFound.end();
}

int AchManager::beetlesFoundedCount() {
    return static_cast<int>(std::ranges::count_if(beetlesFound, isTaken));
}

// Throws `std::out_of_range` for an id that is not in the table. The result is true just for the
// call that makes the grant; a repeat with the same or a higher count changes nothing, so callers
// may try as often as they like.
bool AchManager::getAch(const std::string& id, int count) {
    Ach& ach = achStorage.at(id);
    if (ach.active || count < ach.cntNeed) return false;

    // Set before anything is paid or queued, and it is what keeps the score and the pop-up from
    // being given twice.
    ach.active = true;
    // `AddCloudsDispel` leaves the store behind, so the count that earned this tier is written
    // along with it.
    if (id.starts_with(kClouds)) myCookie->write("cloudsDispeled", cloudsDispeled);
    const auto row = std::ranges::find(kAchievements, id, &Achievement::id);
    // The bronze star achievement has 50 points and so adds 50 * 500 = 25000 to the score.
    if (row != kAchievements.end()) AddAchScore(row->points * kScorePerPoint);
    queue.push_back(id);
    myCookie->write(id + "_active", true);
    return true;
}

// Tries the tiers in rising order, so one count can grant several. A first call with 60 stars
// grants bronze and silver, and their pop-ups follow in that order.
void AchManager::grantTiers(const std::string& family, int count) {
    for (int tier = 0; tier < kTiers; ++tier) getAch(idOf(family, tier), count);
}

void AchManager::grantCollectAll() {
    // Gold stands for the whole family: `grantTiers` tries the lower tiers first with the same
    // count, and their thresholds are smaller.
    const auto hasGold = [](const Family& family) { return isCollect(idOf(family.name, kTiers - 1)); };
    if (std::ranges::all_of(kFamilies, hasGold)) getAch(kCollectAll, 1);
}

bool AchManager::isCollect(const std::string& id) {
    return achStorage.at(id).active;
}

std::optional<AchManager::CupInfo> AchManager::getCupInfo(const std::string& family) {
    // Handled apart because this family has no row in `kFamilies` and its id carries no tier
    // number.
    if (family == kCollectAll) {
        return isCollect(family) ? CupInfo{kTiers, "You've collected all achievements"}
                                 : CupInfo{0, "Collect all achievements"};
    }
    const auto row = std::ranges::find(kFamilies, family, &Family::name);
    if (row == kFamilies.end()) return std::nullopt;
    const int cup = cupOf(*row);
    // The cup, 0 to 3, is a valid index into the four captions. Stars at silver give 2, "Collect
    // all stars for gold cup".
    return CupInfo{cup, row->captions.at(cup)};
}

void AchManager::Update() {
    if (queue.empty()) return;
    // The reference leads into the map, not the queue, so it stays valid when `head.Update` ends
    // the pop-up and pops the id.
    Ach& head = achStorage.at(queue.front());
    // A queued achievement is built in one frame and starts to fade in with the next.
    if (!head.started) {
        head.Show();
        return;
    }
    head.Update();
    // The next takes over at once: a restart or a completion that waits for the pop-ups goes ahead only once
    // the queue has run out, and not in a frame between two of them.
    if (!head.started && !queue.empty()) achStorage.at(queue.front()).Show();
}

void AchManager::DestroyCurrAchImmediatly() {
    // Also drops a head that has not been shown yet. The one behind it waits for the next
    // `Update`.
    if (!queue.empty()) achStorage.at(queue.front()).Destroy();
}

bool AchManager::isShowingAch() {
    // False as well while an id is queued but `Update` has not yet shown it.
    return !queue.empty() && achStorage.at(queue.front()).started;
}

}  // namespace game
