#include "game/achievements/Ach.h"

#include "game/Scene.h"
#include "game/achievements/AchManager.h"

namespace game {
namespace {

constexpr Point kWindowPosition{530, 400};
constexpr Point kTextPosition{404, 424.5};
constexpr int kTextSize = 20;

/// In updates: the length of each fade, and of the whole.
constexpr int kDelayAch = 10;
constexpr int kLifetime = 6 * kDelayAch;

}  // namespace

void Ach::Show() {
    _graphicsBody = scene::addActor("mc_AchievementsWindow", tag::kPopUpWindow, kWindowPosition);
    _graphicsBody->play();
    _icon = scene::addActor(name, tag::kPopUpIcon, kWindowPosition);
    _labelInfo =
        ZelG::defGang->add(scene::makeLabel(desc, kTextSize, kBlack, tag::kPopUpText, kTextPosition));
    setVisible(false);
    scene::sort();
    started = true;
    _timeee = 0;
}

void Ach::Update() {
    if (!started) return;
    setVisible(true);
    ++_timeee;

    const int left = kLifetime - _timeee;
    if (_timeee < kDelayAch) {
        setAlpha(static_cast<double>(_timeee) / kDelayAch);
    } else if (left > 0 && left <= kDelayAch) {
        setAlpha(static_cast<double>(left) / kDelayAch);
    } else if (left < 0) {
        Destroy();
    }
}

void Ach::Destroy() {
    started = false;
    scene::discard(_graphicsBody);
    scene::discard(_icon);
    scene::discard(_labelInfo);
    if (!AchManager::queue.empty()) AchManager::queue.pop_front();
}

void Ach::setVisible(bool isVisible) {
    _graphicsBody->setVisible(isVisible);
    _icon->setVisible(isVisible);
    _labelInfo->setVisible(isVisible);
}

void Ach::setAlpha(double alpha) {
    _graphicsBody->setAlpha(alpha);
    _icon->setAlpha(alpha);
    _labelInfo->setAlpha(alpha);
}

}  // namespace game
