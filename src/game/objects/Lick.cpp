#include "game/objects/Lick.h"

namespace game {
namespace {

/// The frame of the monster's victory after which its mouth is open.
constexpr int kTongueCueFrame = 15;
constexpr int kDripFrames = 25;
/// The drop sets off at this many design units a frame, and has lost half of that after so many frames.
constexpr double kDripSpeed = 4;
constexpr double kDripHalvingFrames = 5;

}  // namespace

Lick::Lick(Point position, int tag)
    : TongueAnimation(scene::addActor("mc_TargetCollectTongue", tag, position)),
      lickStuff(scene::addActor("mc_LickStuff", tag, position)) {
    TongueAnimation->setVisible(false);
    lickStuff->setVisible(false);
}

void Lick::Destroy() {
    scene::discard(TongueAnimation);
    scene::discard(lickStuff);
}

void Lick::follow(const ZelActor& monster) {
    if (monster.currentAnimation() != "Victory" || monster.currentFrame <= kTongueCueFrame) return;
    if (TongueAnimation->Visible() || lickStuff->Visible()) return;

    TongueAnimation->eventComplete.addInstant(this, &Lick::TongueAnimationComplete);
    TongueAnimation->setVisible(true);
    TongueAnimation->repeat = false;
    TongueAnimation->play();
}

void Lick::drip() {
    if (lickFrameCounter < 0) return;
    ++lickFrameCounter;
    const Point drop = scene::positionOf(*lickStuff);
    scene::place(*lickStuff, {drop.x, drop.y + kDripSpeed / (lickFrameCounter / kDripHalvingFrames + 1)});
}

bool Lick::hasRunDown() const {
    return lickFrameCounter > kDripFrames;
}

void Lick::TongueAnimationComplete(ZelActor& tongue) {
    tongue.setVisible(false);
    lickStuff->setVisible(true);
    lickFrameCounter = 0;
}

}  // namespace game
