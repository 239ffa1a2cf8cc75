#include "game/screens/LevelRules.h"

#include <cmath>
#include <string>

#include "game/G.h"
#include "game/LevelManager.h"
#include "game/SaturatingAdd.h"
#include "game/Sounds.h"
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

void LevelRules::apply() {
    if (!_isForfeit) AchManager::grantCollectAll();
    handleContacts();

    const bool hasCast = _hero != nullptr && _monster != nullptr;
    if (hasCast && _compLevelYeah) {
        moveEyeToMonsterSocket();
        lockEyeInSocket();
    }
    if (isStranded() || (hasCast && hasFallenOut())) fail();
    if (_monster != nullptr) _monster->lick().follow(*_monster->graphicsBody);
}

void LevelRules::drip() {
    if (_monster != nullptr) _monster->lick().drip();
}

bool LevelRules::isVictoryOver() const {
    return _compLevelYeah && _monster != nullptr && _monster->lick().hasRunDown();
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
    if (!_isForfeit) AchManager::grantTiers(family, count);
}

void LevelRules::win() {
    grant(AchManager::kLevels, _level);
    _hero->physicsBody->SetEnabled(false);
    _compLevelYeah = true;
}

void LevelRules::moveEyeToMonsterSocket() {
    b2Body& eye = *_hero->physicsBody;
    eye.SetTransform(eye.GetPosition() + kSocketPull * (_monster->socket() - eye.GetPosition()),
                     eye.GetAngle());
}

void LevelRules::lockEyeInSocket() {
    const float distance = b2Distance(_hero->physicsBody->GetPosition(), _monster->socket());
    if (!_hero->visible || distance >= PhysicsSystem::toMetres(kSocketLockDistance)) return;

    _hero->visible = false;
    _monster->changeToVictory = true;
    _monster->graphicsBody->eventComplete.add(this, &LevelRules::victoryMonster);
    sounds::play("EyeSocket");
    sounds::play("Lick");
}

// This and `sadMonster` were added after the monster's own listener, so they run before it.
void LevelRules::victoryMonster(ZelActor& actor) {
    if (actor.currentAnimation() == "Victory") {
        actor.eventComplete.clear();
        actor.gotoAndStop(actor.totalFrames);
    } else if (_monster->changeToVictory) {
        actor.switchAnimation("Victory");
        actor.play();
    }
}

bool LevelRules::isStranded() const {
    if (_level != kCogwheelLevel || _hero == nullptr) return false;
    const b2Body& eye = *_hero->physicsBody;
    if (!eye.IsEnabled() || eye.GetLinearVelocity().Length() >= kRestSpeed) return false;

    bool isWheelLost = false;
    G::forEach<Cogwheel>([&](const Cogwheel& wheel) { isWheelLost |= kCogwheelLimits.areExceededBy(wheel); });
    return isWheelLost;
}

bool LevelRules::hasFallenOut() const {
    return !_monster->changeToSad && kEyeLimits.areExceededBy(*_hero);
}

void LevelRules::fail() {
    _hasFailed = true;
    _hero->physicsBody->SetEnabled(false);
    if (_monster == nullptr) return;
    _monster->changeToSad = true;
    _monster->graphicsBody->eventComplete.add(this, &LevelRules::sadMonster);
}

void LevelRules::sadMonster(ZelActor& actor) {
    if (actor.currentAnimation() == "Sad") {
        actor.eventComplete.remove(this, &LevelRules::sadMonster);
        actor.gotoAndStop(actor.totalFrames);
        _isFailureOver = true;
    } else {
        actor.switchAnimation("Sad");
        actor.play();
        sounds::play("MonsterSad");
    }
}

}  // namespace game
