#include "game/objects/Water.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

#include "game/G.h"
#include "game/Units.h"
#include "game/symbols/Symbols.h"
#include "platform/gpu/MovieClip.h"
#include "platform/gpu/Sprite.h"
#include "zelkova/ZelAnimation.h"

namespace game {
namespace {

constexpr std::uint32_t kBackColor = RGB(14, 90, 132);
constexpr std::uint32_t kFrontColor = RGB(41, 138, 235);
constexpr double kFrontAlpha = 0.4;
constexpr double kFrontWaveAlpha = 0.7;

/// The layers are flat colour, so they are baked this many times smaller than they are shown.
constexpr double kLayerZoom = 10;
/// Their last column of pixels is only partly covered, and has to lie beyond the edge of the display.
constexpr double kLayerOverhang = 1.05;
/// The rise and fall of the surface, and the overlap of neighbouring strips, in design units.
constexpr double kSwell = 10;
constexpr double kStripOverlap = 2;
/// Strips beyond those that span the display, for the row to scroll in.
constexpr int kSpareStrips = 3;

std::shared_ptr<ZelActor> addPicture(const std::shared_ptr<ZelAnimation>& animation, int tag) {
    auto actor = scene::addActor(animation, tag);
    actor->isNeedShift = false;
    return actor;
}

}  // namespace

Water::Water(int surface)
    : offset(PhysicsSystem::toMetres(surface)),
      _surface(surface),
      _controller({.surface = offset, .density = 0.0368F, .linearDrag = 0.015F, .angularDrag = 0.003F}) {
    const Point size{scene::displaySize().x, kDesignHeight - surface};
    physicsBody = PhysicsSystem::createSensorBand({size.x / 2, surface + size.y / 2}, size);
    track(Contacts::WATER);
    PhysicsSystem::addController(_controller);

    createLayers();
    createStrips();
    show(surface + 1);
    scene::sort();
}

void Water::Destroy() {
    BasicObject::Destroy();
    scene::discard(_foregroundWater);
    for (Strip& strip : _strips) {
        strip.wave->destroy();
        strip.waveFront->destroy();
    }
    _strips.clear();
    PhysicsSystem::removeController(_controller);
}

void Water::Update() {
    if (!graphicsBody) return;
    scrollStrips();
    show(std::trunc(_surface + (std::sin(G::time) + 1) * kSwell / 2));
}

void Water::createLayers() {
    const Point size{kDesignWidth / kLayerZoom, (kDesignHeight - _surface) / kLayerZoom + 1};
    graphicsBody = addPicture(scene::bakeRectangle(size, kBackColor), tag::kWaterBack);
    _foregroundWater = addPicture(scene::bakeRectangle(size, kFrontColor, kFrontAlpha), tag::kForeground);
    _foregroundWater->canvas->setBlendMode(platform::BlendMode::add);

    for (ZelActor* layer : {graphicsBody.get(), _foregroundWater.get()}) {
        layer->_curAnim->movieClip->setSmoothing(platform::Smoothing::none);
        layer->scaleX = kLayerOverhang * kLayerZoom * scene::displaySize().x / kDesignWidth;
        layer->scaleY = kLayerZoom;
    }
}

void Water::createStrips() {
    const auto back = scene::bake(*Symbols::create("mc_WaterLine"));
    const auto front = scene::bake(*Symbols::create("mc_WaterLine"));
    _stripWidth = back->width * back->ScaleX / ZelG::scale;

    // Each strip adds its width less the overlap, and the row has to reach the display's far edge.
    const double pitch = _stripWidth - kStripOverlap;
    const int count = static_cast<int>(scene::displaySize().x / pitch) + kSpareStrips;
    for (int index = 0; index < count; ++index) {
        Strip strip{addPicture(back, tag::kWaterBack), addPicture(front, tag::kForeground),
                    static_cast<int>(index * pitch)};
        strip.waveFront->setAlpha(kFrontWaveAlpha);
        strip.waveFront->canvas->setBlendMode(platform::BlendMode::add);
        _strips.push_back(std::move(strip));
    }
}

void Water::scrollStrips() {
    for (Strip& strip : _strips) --strip.x;
    if (_strips.front().x >= kStripOverlap - _stripWidth / 2) return;

    // The first strip is half out at the left: the row goes back by one strip.
    for (std::size_t index = 0; index < _strips.size(); ++index) {
        const int x = static_cast<int>(_stripWidth / 2 + index * (_stripWidth - kStripOverlap));
        _strips[index].x = index == 0 ? x : x - 1;
    }
}

void Water::show(double y) {
    scene::place(*graphicsBody, {0, y});
    scene::place(*_foregroundWater, {0, y});
    for (const Strip& strip : _strips) {
        const Point point{static_cast<double>(strip.x), y};
        scene::place(*strip.wave, point);
        scene::place(*strip.waveFront, point);
    }
}

}  // namespace game
