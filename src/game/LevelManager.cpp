/*
 * Holds the progress through the levels in memory, copies it to and from a cookie, and builds a
 * level from its layout. init() has to come first, since loading, saving and wiping all go through
 * myCookie. LoadLevel() needs no cookie, but relies on Content_mc having been set.
 */
#include "game/LevelManager.h"

#include <stdexcept>

#include "game/G.h"
#include "game/LevelBuilder.h"
#include "game/SaturatingAdd.h"
#include "platform/classic/MovieClip.h"
#include "platform/runtime/Text.h"
#include "zelkova/ZelCookie.h"

namespace game {
namespace {

using LevelField = int LevelProperties::*;

// Stored keys count from 0 although levels count from 1: the score of level 1 is under
// "lev_0_score". Changing this would cut players off from their saved progress.
std::string keyOf(int level, const std::string& field) {
    return "lev_" + std::to_string(level - 1) + "_" + field;
}

int sumOf(LevelField field) {
    // Added up as a double, so that large stored values cannot overflow an int on the way.
    double sum = 0;
    for (const LevelProperties& level : LevelManager::levels) sum += level.*field;
    return platform::toInt32(sum);
}

}  // namespace

// Defined here rather than in the header, where ZelCookie is only declared and a unique_ptr could
// not destroy it.
std::unique_ptr<zelkova::ZelCookie> LevelManager::myCookie;
zelkova::PerRunValues LevelManager::_perRun(myCookie, Content_mc, levels, _totalTime, _totalDeaths);

void LevelManager::init(const std::string& name) {
    myCookie = std::make_unique<zelkova::ZelCookie>();
    myCookie->open(name);
    // Drops the records of any earlier store; the new ones appear only after
    // loadLevelsInfoFromCookie().
    levels = {};
}

void LevelManager::dispose() {
    _perRun.restore();
}

void LevelManager::loadLevelsInfoFromCookie() {
    for (int level = 1; level <= totalLevels; ++level) {
        record(level) = {
            .starsCount = myCookie->read(keyOf(level, "starsCount")).toInt(),
            .score = myCookie->read(keyOf(level, "score")).toInt(),
            .unlocked = level == 1 || myCookie->read(keyOf(level, "unlocked")).toBool(),
        };
    }
    _totalTime = myCookie->read("totalTime").toInt();
    _totalDeaths = myCookie->read("totalDeaths").toInt();
}

void LevelManager::saveLevelsInfoToCookie() {
    for (int level = 1; level <= totalLevels; ++level) {
        myCookie->write(keyOf(level, "starsCount"), record(level).starsCount);
        myCookie->write(keyOf(level, "unlocked"), record(level).unlocked);
        myCookie->write(keyOf(level, "score"), record(level).score);
    }
    // Writes the sum but leaves _totalTime as loaded. With 100 loaded, a save after 20 seconds
    // writes 120 and one after 50 writes 150; storing the sum back would make the second 170.
    myCookie->write("totalTime", getTotalTime());
    myCookie->write("totalDeaths", getTotalDeaths());
}

void LevelManager::initLevelsCookie() {
    for (int level = 1; level <= totalLevels; ++level) {
        // Fields not named here fall back to their defaults, so stars and score are cleared along
        // with the locks.
        record(level) = {.unlocked = level == 1};
        myCookie->write(keyOf(level, "starsCount"), 0);
        myCookie->write(keyOf(level, "unlocked"), level == 1 ? 1 : 0);
        myCookie->write(keyOf(level, "score"), 0);
    }
    _totalTime = _totalDeaths = 0;
    myCookie->write("totalTime", 0);
    myCookie->write("totalDeaths", 0);
}

void LevelManager::unlockFirst10Levels() {
    // Runs to level 11, because winning the tenth level opens the one after it.
    for (int level = 1; level <= kWorldLength + 1; ++level) record(level).unlocked = true;
}

int LevelManager::getTotalTime() {
    // The addition saturates, so a very long total stays at the limit instead of wrapping round.
    return saturatingAdd(_totalTime, G::totalTime);
}

int LevelManager::getTotalDeaths() {
    return saturatingAdd(_totalDeaths, G::totalDeaths);
}

int LevelManager::getLevelsScore() {
    return sumOf(&LevelProperties::score);
}

int LevelManager::totalStarsCollected() {
    return sumOf(&LevelProperties::starsCount);
}

void LevelManager::LoadLevel(int level) {
    if (!Content_mc) throw std::invalid_argument("Content_mc не должен быть null");
    // The frame must be chosen before the child is looked up, since each frame has its own
    // "Level". If that child is absent or not a sprite, nothing is built.
    Content_mc->gotoAndStop(level);
    const auto layout = Content_mc->getChildByName("Level");
    if (const auto* pieces = dynamic_cast<const platform::classic::Sprite*>(layout.get())) {
        // A fresh builder for each level, so no clip pointers or balk indices carry over from the
        // last one.
        LevelBuilder(level).build(*pieces);
    }
}

}  // namespace game
