#include "game/screens/RestartFlash.h"

#include <chrono>

namespace game {
namespace {

constexpr std::chrono::milliseconds kTick{20};
constexpr double kFadePerTick = 0.85;
constexpr double kFaintestAlpha = 0.04;

/// Flat white needs few pixels, so it is baked as a square of this side and stretched. It is laid over
/// the display with a margin, which keeps its soft edge out of sight.
constexpr double kSide = 16;
constexpr double kMargin = 0.25;

}  // namespace

RestartFlash::RestartFlash()
    : _flash(scene::addActor(scene::bakeRectangle({kSide, kSide}, kWhite), tag::kFlash)),
      _flashTimer(kTick, platform::Timer::Mode::repeating, [this] { onFlash(); }) {
    const Point size = scene::displaySize();
    scene::place(*_flash, {-kMargin * size.x, -kMargin * size.y});
    _flash->scaleX = (1 + 2 * kMargin) * size.x / kSide;
    _flash->scaleY = (1 + 2 * kMargin) * size.y / kSide;
    _flash->isNeedShift = false;
    scene::sort();
    _flashTimer.start();
}

void RestartFlash::destroy() {
    _flashTimer.stop();
    scene::discard(_flash);
}

void RestartFlash::onFlash() {
    _flash->setAlpha(_flash->alpha() * kFadePerTick);
    if (_flash->alpha() <= kFaintestAlpha) destroy();
}

}  // namespace game
