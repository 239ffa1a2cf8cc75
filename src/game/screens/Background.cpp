/*
 * Shows a backdrop picture and moves its clouds a little to the left each frame, bringing a cloud
 * back on the right once it has left the display.
 */
#include "game/screens/Background.h"

#include <string>

namespace game {
namespace {

constexpr double kCloudAlpha = 0.9;
/// Design units a frame, to the left.
constexpr double kDrift = 0.25;

}  // namespace

Background::Background(const std::string& name) : _graphicsBody(scene::addActor(name, tag::kBackdrop)) {
    _graphicsBody->isNeedShift = false;
    clouds = {scene::addActor("mc_Cloud", tag::kBackdropCloud, cloudsPos[0]),
              scene::addActor("mc_Cloud2", tag::kBackdropCloud, cloudsPos[1])};
    for (const auto& cloud : clouds) cloud->setAlpha(kCloudAlpha);
}

void Background::Update() {
    const double margin = ZelG::shiftX / ZelG::scale;
    for (const auto& cloud : clouds) {
        const double halfWidth = scene::shownPixelSize(*cloud).x / 2 / ZelG::scale;
        Point position = scene::positionOf(*cloud);
        position.x -= kDrift;
        // The margin moves both ends alike: with margin 40, half width 50 and a display 720 wide,
        // a cloud past -90 returns at 720 + 50 - 40 = 730.
        if (position.x < -halfWidth - margin) position.x = scene::displaySize().x + halfWidth - margin;
        scene::place(*cloud, position);
    }
}

void Background::Destroy() {
    scene::discard(_graphicsBody);
    for (const auto& cloud : clouds) cloud->destroy();
    // With the list empty, a later Update or Destroy finds no cloud to touch.
    clouds.clear();
}

}  // namespace game
