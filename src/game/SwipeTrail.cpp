/*
 * Draws one straight, half-transparent line for the pointer's movement, from its present position
 * to the front entry of the mouse's `lastPositions`. Nothing is kept between frames: `update`
 * wipes the sprite and draws anew.
 */
#include "game/SwipeTrail.h"

#include "game/Main.h"
#include "game/RGB.h"
#include "platform/classic/Stage.h"
#include "zelkova/ZelG.h"
#include "zelkova/ZelMouse.h"

namespace game {
namespace {

using zelkova::ZelG;

/// Pixels, on any screen.
constexpr double kThickness = 20;
constexpr double kAlpha = 0.5;

}  // namespace

SwipeTrail::SwipeTrail() : _layerFor(std::make_shared<platform::classic::Sprite>()) {
    // Lying on top of the stage, the sprite would otherwise be a target for the pointer itself.
    _layerFor->setMouseEnabled(false);
    _layerFor->setPosition({static_cast<double>(ZelG::shiftX), static_cast<double>(ZelG::shiftY)});
    Main::_stage->addChild(_layerFor);
}

void SwipeTrail::update() {
    // Wiping before the test makes the line vanish in the first frame in which the pointer no
    // longer moves.
    clear();
    if (ZelG::mouse->slider != zelkova::ZelMouse::kMoving) return;

    const zelkova::ZelPoint head = ZelG::mouse->getScreenPosition();
    const zelkova::ZelPoint& tail = ZelG::mouse->lastPositions.front();
    platform::classic::Graphics& graphics = _layerFor->graphics();
    graphics.lineStyle(kThickness, kWhite, kAlpha);
    graphics.moveTo(head.x, head.y);
    graphics.lineTo(tail.x, tail.y);
}

void SwipeTrail::clear() {
    _layerFor->graphics().clear();
}

}  // namespace game
