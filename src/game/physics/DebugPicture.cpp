/*
 * Draws what Box2D's debug drawing asks for into one sprite laid over the stage. Each call
 * converts metres to design units, and the sprite's own scale and shift carry those to the
 * display. Polygons, solid polygons and segments all end in `DrawPolygon`, circles and points in
 * `DrawCircle`, and `pen` sets the line before each. Drawings pile up until `clear`.
 */
#include "game/physics/DebugPicture.h"

#include <array>
#include <cstdint>
#include <span>

#include "game/Main.h"
#include "game/RGB.h"
#include "game/physics/PhysicsSystem.h"
#include "platform/classic/Stage.h"
#include "zelkova/ZelG.h"

namespace game {
namespace {

using zelkova::ZelG;

constexpr double kFillAlpha = 0.3;
constexpr double kLineWidth = 1;

std::uint32_t toRgb(const b2Color& color) {
    // The fraction is cut off, not rounded: a share of 0.5 gives 127.
    const auto byte = [](float share) { return static_cast<std::uint32_t>(share * 255); };
    return RGB(byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace

DebugPicture::DebugPicture() : _sprite(std::make_shared<platform::classic::Sprite>()) {
    SetFlags(e_shapeBit | e_jointBit);
    _sprite->setScaleX(ZelG::scale);
    _sprite->setScaleY(ZelG::scale);
    _sprite->setX(ZelG::shiftX);
    // The sprite lies over the game and must not take the taps meant for it.
    _sprite->setMouseEnabled(false);
    Main::_stage->addChild(_sprite);
}

DebugPicture::~DebugPicture() {
    _sprite->removeFromParent();
}

void DebugPicture::clear() {
    _sprite->graphics().clear();
}

void DebugPicture::DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) {
    auto& graphics = pen(color);
    // Beginning at the last corner makes the loop close the outline. There must be at least one
    // vertex.
    const platform::Point last = PhysicsSystem::toDesign(vertices[vertexCount - 1]);
    graphics.moveTo(last.x, last.y);
    for (const b2Vec2& vertex : std::span(vertices, static_cast<std::size_t>(vertexCount))) {
        const platform::Point corner = PhysicsSystem::toDesign(vertex);
        graphics.lineTo(corner.x, corner.y);
    }
}

void DebugPicture::DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) {
    _sprite->graphics().beginFill(toRgb(color), kFillAlpha);
    // The outline has to be traced between `beginFill` and `endFill` to be filled.
    DrawPolygon(vertices, vertexCount, color);
    _sprite->graphics().endFill();
}

void DebugPicture::DrawCircle(const b2Vec2& center, float radius, const b2Color& color) {
    const platform::Point point = PhysicsSystem::toDesign(center);
    pen(color).drawCircle(point.x, point.y, radius * PhysicsSystem::scale);
}

void DebugPicture::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis,
                                   const b2Color& color) {
    _sprite->graphics().beginFill(toRgb(color), kFillAlpha);
    DrawCircle(center, radius, color);
    _sprite->graphics().endFill();
    // The radius along the body's axis makes the circle's rotation visible.
    DrawSegment(center, center + radius * axis, color);
}

void DebugPicture::DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) {
    // A segment is a polygon of two corners: the pen starts at `to`, goes to `from` and comes
    // back.
    const std::array ends{from, to};
    DrawPolygon(ends.data(), ends.size(), color);
}

void DebugPicture::DrawPoint(const b2Vec2& point, float size, const b2Color& color) {
    // `size` is a diameter in design units, while `DrawCircle` takes a radius in metres and scales
    // it back: 6 becomes 0.1 metres, then a radius of 3.
    DrawCircle(point, PhysicsSystem::toMetres(size / 2), color);
}

platform::classic::Graphics& DebugPicture::pen(const b2Color& color) {
    _sprite->graphics().lineStyle(kLineWidth, toRgb(color));
    return _sprite->graphics();
}

}  // namespace game
