#pragma once

#include <string>

#include "game/Scene.h"

namespace game {

class EyeHero;
class Monster;
struct TrackedContact;

/// One attempt at a level: what the eye's touches mean, how the attempt is won or lost, and how the monster
/// takes it. It works on the level's objects, and must go when they do. Rules that need the hero or the
/// monster rest in a level without them.
class LevelRules {
public:
    explicit LevelRules(int level);
    LevelRules(const LevelRules&) = delete;
    LevelRules& operator=(const LevelRules&) = delete;

    /// Once a frame, before the physics step.
    void apply();
    /// Once a frame, after the objects' updates.
    void drip();

    /// The level has been skipped. It runs on behind the lids, but nothing in it counts any more.
    void forfeit() { _isForfeit = true; }
    bool isForfeit() const { return _isForfeit; }

    int currStars() const { return _currStars; }
    /// Won or lost, though the monster may not have shown it yet.
    bool isDecided() const { return _compLevelYeah || _hasFailed; }
    /// The monster has finished its sulk, or its lick.
    bool isFailureOver() const { return _isFailureOver; }
    bool isVictoryOver() const;

private:
    void handleContacts();
    void handleContact(TrackedContact& contact);
    void collectStar(const TrackedContact& contact);
    void grant(const std::string& family, int count) const;

    void win();
    void moveEyeToMonsterSocket();
    void lockEyeInSocket();
    void victoryMonster(ZelActor& actor);

    bool isStranded() const;
    bool hasFallenOut() const;
    void fail();
    void sadMonster(ZelActor& actor);

    int _level;
    EyeHero* _hero;
    Monster* _monster;
    int _currStars = 0;
    /// The eye has reached the monster.
    bool _compLevelYeah = false;
    bool _hasFailed = false;
    bool _isFailureOver = false;
    bool _isForfeit = false;
};

}  // namespace game
