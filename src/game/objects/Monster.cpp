#include "game/objects/Monster.h"

#include <array>
#include <memory>
#include <numeric>
#include <string>
#include <utility>

namespace game {
namespace {

constexpr Point kSize{50, 50};
/// Design units above the body's centre.
constexpr double kSocketHeight = 30;

/// Each symbol with the name under which the monster knows it. The last is the one that it starts on.
constexpr std::array<std::pair<const char*, const char*>, 10> kAnimations{{
    {"mc_TargetCollect", "Victory"},
    {"mc_TargetSad", "Sad"},
    {"mc_Target", "Basic"},
    {"mc_TargetWait", "Waiting1"},
    {"mc_TargetWait2", "Waiting2"},
    {"mc_TargetWait3", "Waiting3"},
    {"mc_TargetWait4", "Waiting4"},
    {"mc_TargetWait5", "Waiting5"},
    {"mc_TargetWait6", "Waiting6"},
    {"mc_TargetHello", "Hello"},
}};

/// At the end of "Basic": the chance of going on with it, then that of each fidget, summed up from 0.
constexpr auto kProbability = [] {
    std::array bounds{0.0, 0.994, 0.001, 0.001, 0.001, 0.001, 0.001, 0.001};
    std::partial_sum(bounds.begin(), bounds.end(), bounds.begin());
    return bounds;
}();
static_assert(kProbability.back() == 1, "Probability != 1 !");

}  // namespace

Monster::Monster(Point position) {
    createRectangle(position, kSize, 0, {.restitution = 0.1F, .friction = 0.5F, .isSensor = true});
    track(Contacts::MONSTER);

    ZelActor& actor = createActor();
    for (const auto& [symbol, name] : kAnimations) actor.addAnimationFromCache(symbol, name);
    actor.eventComplete.add(this, &Monster::onEnd);
    actor.play();

    _lick = std::make_unique<Lick>(position, tag::kForeground);
}

void Monster::Destroy() {
    _lick->Destroy();
    BasicObject::Destroy();
}

b2Vec2 Monster::socket() const {
    return physicsBody->GetPosition() - b2Vec2(0, PhysicsSystem::toMetres(kSocketHeight));
}

void Monster::onEnd(ZelActor& actor) {
    if (!nextAnim.empty()) {
        actor.switchAnimation(std::exchange(nextAnim, ""));
    } else {
        const int fidget = PhysicsSystem::RandomAdd(kProbability);
        const std::string ended = actor.currentAnimation().value_or("");
        if (ended == "Hello" || ended.starts_with("Waiting")) {
            actor.switchAnimation("Basic");
        } else if (ended == "Basic" && fidget > 0) {
            actor.switchAnimation("Waiting" + std::to_string(fidget));
        }
    }
    actor.play();
}

}  // namespace game
