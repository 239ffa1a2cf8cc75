/*
 * Runs one achievement's pop-up as a small timed state machine. `Show` builds a window, an icon
 * and a label, `Update` counts frames and sets their alpha from the count, and `Destroy` removes
 * them and lets the queue move on. `started` tells whether the three exist, so `Show` has to come
 * first.
 */
#include "game/achievements/Ach.h"

#include "game/Scene.h"
#include "game/achievements/AchManager.h"

namespace game {
namespace {

constexpr Point kWindowPosition{530, 400};
constexpr Point kTextPosition{404, 424.5};
constexpr int kTextSize = 20;

/// In updates.
constexpr int kLifetime = 6 * Ach::delayAch;

}  // namespace

void Ach::Show() {
    graphicsBody = scene::addActor("mc_AchievementsWindow", tag::kPopUpWindow, kWindowPosition);
    graphicsBody->play();
    icon = scene::addActor(name, tag::kPopUpIcon, kWindowPosition);
    _labelInfo =
        ZelG::defGang->add(scene::makeLabel(desc, kTextSize, kBlack, tag::kPopUpText, kTextPosition));
    // Hidden until the first `Update`, which sets the alpha in the same call.
    setVisible(false);
    scene::sort();
    started = true;
    _timeee = 0;
}

void Ach::Update() {
    if (!started) return;
    setVisible(true);
    ++_timeee;

    // With a lifetime of 60, update 5 sets alpha 0.5, update 55 has 5 left and sets 0.5 again, and
    // update 61 has -1 left and destroys the pop-up.
    const int left = kLifetime - _timeee;
    if (_timeee < delayAch) {
        setAlpha(static_cast<double>(_timeee) / delayAch);
    } else if (left > 0 && left <= delayAch) {
        setAlpha(static_cast<double>(left) / delayAch);
    } else if (left < 0) {
        Destroy();
    }
}

void Ach::Destroy() {
    started = false;
    scene::discard(graphicsBody);
    scene::discard(icon);
    scene::discard(_labelInfo);
    // Pops whatever is at the front, so call this just for the achievement at the head.
    if (!AchManager::queue.empty()) AchManager::queue.pop_front();
}

void Ach::setVisible(bool isVisible) {
    graphicsBody->setVisible(isVisible);
    icon->setVisible(isVisible);
    _labelInfo->setVisible(isVisible);
}

void Ach::setAlpha(double alpha) {
    graphicsBody->setAlpha(alpha);
    icon->setAlpha(alpha);
    _labelInfo->setAlpha(alpha);
}

}  // namespace game
