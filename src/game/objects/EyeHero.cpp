/*
 * Builds the eye from one round body and three actors: eyeball, pupil and gloss. The base class
 * moves just the eyeball, so `Update` places the other two and `Destroy` removes them. The pupil
 * leans towards the pointer while its "One" animation is current, and stays centred during any
 * other.
 */
#include "game/objects/EyeHero.h"

#include <algorithm>
#include <cmath>

#include "game/G.h"

namespace game {
namespace {

constexpr double kRadius = 25;
constexpr float kLinearDamping = 0.1F;

/// The pupil moves by this share of the pointer's distance, and by so many design units at most.
constexpr double kGlanceShare = 0.1;
constexpr double kGlanceReach = 10;
constexpr double kGlanceEasePerFrame = 0.15;

}  // namespace

EyeHero::EyeHero(Point position) {
    createCircle(position, kRadius, {.density = 0.018F, .restitution = 0, .friction = 0.2F});
    physicsBody->SetLinearDamping(kLinearDamping);
    track(Contacts::EYE);

    ZelActor& eye = createActor();
    eye.addAnimationFromCache("mc_Eyeball");
    scene::smooth(eye);
    eye.play();

    // Each part takes its tag after the one before, which stacks the pupil over the eyeball and
    // the gloss over both.
    _graphicsPupil = scene::addActor(scene::nextTag(), position);
    _graphicsPupil->addAnimationFromCache("mc_Pupil", "One");
    _graphicsPupil->addAnimationFromCache("mc_Pupil_anim", "Anim");
    // When an animation completes, the handler returns the pupil to "One", and so to following the
    // pointer.
    _graphicsPupil->eventComplete.addInstant(this, &EyeHero::onPupilAwake);
    _graphicsPupil->play();

    _graphicsGloss = scene::addActor("mc_Gloss", scene::nextTag(), position);
}

// Null if there is no hero or its body is gone, so callers have to test the result.
b2Body* EyeHero::findBody() {
    const EyeHero* hero = G::first<EyeHero>();
    return hero != nullptr ? hero->physicsBody.get() : nullptr;
}

void EyeHero::Destroy() {
    BasicObject::Destroy();
    scene::discard(_graphicsPupil);
    scene::discard(_graphicsGloss);
}

void EyeHero::Update() {
    // After `Destroy` there is nothing to place, and `position` below needs a living body.
    if (!graphicsBody) return;
    BasicObject::Update();
    for (ZelActor* actor : {graphicsBody.get(), _graphicsPupil.get(), _graphicsGloss.get()}) {
        actor->setVisible(visible);
    }

    const Point centre = position();
    const Point offset = _graphicsPupil->currentAnimation() == "One" ? nextPupilOffset() : Point{};
    scene::place(*_graphicsPupil, {centre.x + offset.x, centre.y + offset.y});
    scene::place(*_graphicsGloss, centre);
}

void EyeHero::onPupilAwake(ZelActor& /*pupil*/) {
    _graphicsPupil->switchAnimation("One");
}

// Not a plain getter: each call also advances the easing, so call it once a frame.
Point EyeHero::nextPupilOffset() {
    const Point pointer = scene::pointer();
    const Point glance{(pointer.x - position().x) * kGlanceShare, (pointer.y - position().y) * kGlanceShare};
    // A pointer 50 units away gives a glance of 5, which is kept; one 300 away gives 30, cut to
    // 10. These are the values at full easing. The lower bound on the divisor also covers a
    // pointer exactly at the centre, where the length is 0.
    const double factor =
        _smoothPupil * kGlanceReach / std::max(std::hypot(glance.x, glance.y), kGlanceReach);
    // Grows to 1 and stays there, so the pupil slides out towards the pointer instead of jumping.
    _smoothPupil = std::min(_smoothPupil + kGlanceEasePerFrame, 1.0);
    return {glance.x * factor, glance.y * factor};
}

}  // namespace game
