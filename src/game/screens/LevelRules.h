#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/Scene.h"

namespace game {

class EyeHero;
class Monster;
struct TrackedContact;

/// One attempt at a level, from the level's build to its restart, its completion or the player's leaving it:
/// what the eye's touches mean, how the attempt is won or lost, how the monster takes it, and what falls due
/// at the end of a frame. It holds the level's hero and monster, either of which a level may lack; the rules
/// that need one rest without it.
///
/// Its `Phase` says how the attempt stands. It is decided once, by whichever comes first:
///
///     playing ── the eye touches the monster ───────────> won ───── its lick has run down ──> completion
///        └────── spikes, falling out, a lost cogwheel ──> failing ── the monster has sulked ──> restart
///
/// Its `Exit` says how it ends, which may be settled in any phase. Replay asks for a restart, as a sulk does.
/// Leaving for the level select closes the lids over the level, which runs on unseen beneath them. No restart
/// falls due from then on, since it would take the closing lids off the screen, and the next screen with
/// them; but a won attempt that completes before they have closed shows its panel instead. A skip closes them
/// for the next level and forfeits the attempt: it runs on, but nothing in it counts any more, and it neither
/// restarts nor completes. A restart and a completion wait while an achievement's pop-up shows.
class LevelRules {
public:
    enum class Phase : std::uint8_t { playing, won, failing };
    enum class Exit : std::uint8_t { none, restart, leaving, forfeited };
    /// What the end of a frame brings, once no pop-up shows.
    enum class Due : std::uint8_t { nothing, restart, completion };

    explicit LevelRules(int level);
    LevelRules(const LevelRules&) = delete;
    LevelRules& operator=(const LevelRules&) = delete;
    /// Takes its listeners off the monster, if it still has one.
    ~LevelRules();

    /// Once a frame, before the physics step.
    void apply();
    /// Once a frame, after the objects' updates.
    void drip();

    /// Too late once the player has left.
    void askToRestart();
    /// For the level select. A skipped attempt stays forfeited, whichever way the lids then lead.
    void leave();
    void forfeit() { _exit = Exit::forfeited; }

    /// The eye has reached the monster.
    bool compLevelYeah() const { return _phase == Phase::won; }
    /// Won or lost, though the monster may not have shown it yet.
    bool isDecided() const { return _phase != Phase::playing; }
    bool waitToRestart() const { return _exit == Exit::restart; }
    bool isForfeit() const { return _exit == Exit::forfeited; }
    /// The lids are closing over the level.
    bool isLeaving() const { return _exit == Exit::leaving || _exit == Exit::forfeited; }
    Due due() const;

    int currStars() const { return _currStars; }

private:
    void handleContacts();
    void handleContact(TrackedContact& contact);
    void collectStar(const TrackedContact& contact);
    void grant(const std::string& family, int count) const;
    using MonsterListener = void (LevelRules::*)(ZelActor&);
    void listenToMonster(MonsterListener listener);

    void win();
    void moveEyeToMonsterSocket(EyeHero& hero, const Monster& monster) const;
    void lockEyeInSocket(EyeHero& hero, Monster& monster);
    void victoryMonster(ZelActor& actor);

    bool isStranded(const EyeHero& hero) const;
    /// Counts the frames in a row that the eye has spent beyond a side of the playfield, and says whether
    /// they are enough to lose it.
    bool hasStayedOffSide(const EyeHero& hero);
    void fail();
    void sadMonster(ZelActor& actor);

    int _level;
    /// Null in a level without one.
    EyeHero* _hero;
    Monster* _monster;
    Phase _phase = Phase::playing;
    Exit _exit = Exit::none;
    int _currStars = 0;
    int _framesOffSide = 0;
    std::vector<std::shared_ptr<zelkova::ZelSignalBinding>> _monsterListeners;
};

}  // namespace game
