#include "game/screens/LevelRules.h"

#include <cmath>
#include <string>

#include "game/G.h"
#include "game/LevelManager.h"
#include "game/SaturatingAdd.h"
#include "game/Sounds.h"
#include "game/Units.h"
#include "game/achievements/AchManager.h"
#include "game/objects/Cogwheel.h"
#include "game/objects/EyeHero.h"
#include "game/objects/Monster.h"
#include "game/objects/Star.h"

namespace game {
namespace {

/// Metres per second: the fall that splashes, and the change of speed that knocks on wood.
constexpr float kSplashSpeed = 5;
constexpr float kKnockSpeed = 1.5F;

/// Each frame the eye covers this share of its way to the socket, and it locks within so many design units.
constexpr float kSocketPull = 0.15F;
constexpr double kSocketLockDistance = 5;

/// What lies below a line, or further than a margin beyond a side of the display, is out of play.
struct Limits {
    double floor;
    double margin;

    bool areExceededBy(const BasicObject& object) const {
        const Point point = object.position();
        return point.y > floor || point.x < -margin || point.x > scene::displaySize().x + margin;
    }
};

constexpr Limits kEyeLimits{550, 150};

/// Ground that meets a side runs on to fill a wide screen, so an eye can come to rest beyond the playfield,
/// out of sight on a narrower one. Whatever the screen, an eye whose centre stays beyond a side of the 640
/// for this long is lost; one that swings or bounces out and back in the meantime plays on.
constexpr int kFramesOffSide = 2 * kFrameRate;

/// This level cannot be won without its cogwheels, so it ends when one is lost and the eye has come to rest.
constexpr int kCogwheelLevel = 20;
constexpr Limits kCogwheelLimits{400, 50};
/// Metres per second.
constexpr float kRestSpeed = 0.01F;

bool began(TrackedContact& contact, Contacts::Category a, Contacts::Category b) {
    return contact.Check(a, b) == ContactType::FIRST;
}

void splash(const TrackedContact& contact) {
    if (std::abs(contact.a->GetBody()->GetLinearVelocity().y) > kSplashSpeed)
        sounds::playAny("EyeWaterHit", 3);
}

void knock(const TrackedContact& contact) {
    const float mass = contact.a->GetBody()->GetMass() + contact.b->GetBody()->GetMass();
    if (contact.impulse.Length() / mass > kKnockSpeed) sounds::playAny("WoodHit", 2);
}

}  // namespace

LevelRules::LevelRules(int level)
    : _level(level), _hero(G::first<EyeHero>()), _monster(G::first<Monster>()) {}

LevelRules::~LevelRules() {
    for (const auto& listener : _monsterListeners) listener->remove();
}

void LevelRules::apply() {
    if (!isForfeit()) AchManager::grantCollectAll();
    handleContacts();

    if (_hero != nullptr && _monster != nullptr && compLevelYeah()) {
        moveEyeToMonsterSocket(*_hero, *_monster);
        lockEyeInSocket(*_hero, *_monster);
    }
    if (_hero != nullptr) {
        const bool hasFallenOut =
            _monster != nullptr && (kEyeLimits.areExceededBy(*_hero) || hasStayedOffSide(*_hero));
        if (isStranded(*_hero) || hasFallenOut) fail();
    }
    if (_monster != nullptr) _monster->lick().follow(*_monster->graphicsBody);
}

void LevelRules::drip() {
    if (_monster != nullptr) _monster->lick().drip();
}

void LevelRules::askToRestart() {
    if (_exit == Exit::none) _exit = Exit::restart;
}

void LevelRules::leave() {
    if (_exit != Exit::forfeited) _exit = Exit::leaving;
}

LevelRules::Due LevelRules::due() const {
    if (_exit == Exit::restart) return Due::restart;
    const bool hasLickRunDown = _monster != nullptr && _monster->lick().hasRunDown();
    return compLevelYeah() && hasLickRunDown && !isForfeit() ? Due::completion : Due::nothing;
}

void LevelRules::handleContacts() {
    // Stars first: taking the eye out of the world ends its other touches of the same step.
    for (TrackedContact& contact : Contacts::contacts) {
        if (began(contact, Contacts::EYE, Contacts::STARS)) collectStar(contact);
    }
    for (TrackedContact& contact : Contacts::contacts) handleContact(contact);
    Contacts::Update();
}

void LevelRules::handleContact(TrackedContact& contact) {
    if (began(contact, Contacts::EYE, Contacts::WATER) ||
        began(contact, Contacts::WOOD_BALK, Contacts::WATER)) {
        splash(contact);
    } else if (began(contact, Contacts::EYE, Contacts::WOOD_BALK)) {
        knock(contact);
    } else if (began(contact, Contacts::EYE, Contacts::SPIKES)) {
        sounds::playAny("EyeSpike", 2);
        fail();
    } else if (began(contact, Contacts::EYE, Contacts::MONSTER)) {
        win();
    }
}

void LevelRules::collectStar(const TrackedContact& contact) {
    dynamic_cast<Star&>(*Contacts::userDataOf(*contact.b)->self).Collect();
    sounds::play("Star" + std::to_string(++_currStars));

    // This attempt stands in for the level's record.
    const double gain = _currStars - static_cast<double>(LevelManager::record(_level).starsCount);
    grant(AchManager::kStars, saturatingAdd(LevelManager::totalStarsCollected(), gain));
    if (_monster != nullptr) _monster->nextAnim = "Waiting1";
}

void LevelRules::grant(const std::string& family, int count) const {
    if (!isForfeit()) AchManager::grantTiers(family, count);
}

void LevelRules::listenToMonster(MonsterListener listener) {
    _monsterListeners.push_back(_monster->graphicsBody->eventComplete.add(this, listener));
}

void LevelRules::win() {
    if (isDecided()) return;
    _phase = Phase::won;
    grant(AchManager::kLevels, _level);
    if (_hero != nullptr) _hero->physicsBody->SetEnabled(false);
}

void LevelRules::moveEyeToMonsterSocket(EyeHero& hero, const Monster& monster) const {
    b2Body& eye = *hero.physicsBody;
    eye.SetTransform(eye.GetPosition() + kSocketPull * (monster.socket() - eye.GetPosition()),
                     eye.GetAngle());
}

void LevelRules::lockEyeInSocket(EyeHero& hero, Monster& monster) {
    const float distance = b2Distance(hero.physicsBody->GetPosition(), monster.socket());
    if (!hero.visible || distance >= PhysicsSystem::toMetres(kSocketLockDistance)) return;

    hero.visible = false;
    monster.changeToVictory = true;
    listenToMonster(&LevelRules::victoryMonster);
    sounds::play("EyeSocket");
    sounds::play("Lick");
}

// This and `sadMonster` listen only to a monster that there is. They were added after the monster's own
// listener, so they run before it.
void LevelRules::victoryMonster(ZelActor& actor) {
    if (actor.currentAnimation() == "Victory") {
        actor.eventComplete.clear();
        actor.gotoAndStop(actor.totalFrames);
    } else if (_monster->changeToVictory) {
        actor.switchAnimation("Victory");
        actor.play();
    }
}

bool LevelRules::isStranded(const EyeHero& hero) const {
    if (_level != kCogwheelLevel) return false;
    const b2Body& eye = *hero.physicsBody;
    if (!eye.IsEnabled() || eye.GetLinearVelocity().Length() >= kRestSpeed) return false;

    bool isWheelLost = false;
    G::forEach<Cogwheel>([&](const Cogwheel& wheel) { isWheelLost |= kCogwheelLimits.areExceededBy(wheel); });
    return isWheelLost;
}

bool LevelRules::hasStayedOffSide(const EyeHero& hero) {
    _framesOffSide = isBeyondASide(hero.position().x) ? _framesOffSide + 1 : 0;
    return _framesOffSide >= kFramesOffSide;
}

void LevelRules::fail() {
    if (isDecided()) return;
    _phase = Phase::failing;
    if (_hero != nullptr) _hero->physicsBody->SetEnabled(false);
    if (_monster == nullptr) return;
    _monster->changeToSad = true;
    listenToMonster(&LevelRules::sadMonster);
}

void LevelRules::sadMonster(ZelActor& actor) {
    if (actor.currentAnimation() == "Sad") {
        actor.eventComplete.remove(this, &LevelRules::sadMonster);
        actor.gotoAndStop(actor.totalFrames);
        askToRestart();
    } else {
        actor.switchAnimation("Sad");
        actor.play();
        sounds::play("MonsterSad");
    }
}

}  // namespace game
