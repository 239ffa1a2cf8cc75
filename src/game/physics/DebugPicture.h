/*
 * Declares the drawer that a Box2D world calls back to show itself. It owns a sprite that its
 * constructor puts on the stage and its destructor takes off. The draw calls only add to the
 * sprite, so `clear` has to come before each new picture.
 */
#pragma once

#include <memory>

#include <box2d/box2d.h>

namespace platform::classic {
class Graphics;
class Sprite;
}  // namespace platform::classic

namespace game {

/// The world's shapes and joints, drawn over the game for as long as this object lives.
class DebugPicture final : public b2Draw {
public:
    DebugPicture();
    // A copy would share the sprite, and the first of the two to be destroyed would take it off
    // the stage for both.
    DebugPicture(const DebugPicture&) = delete;
    DebugPicture& operator=(const DebugPicture&) = delete;
    ~DebugPicture() override;

    void clear();

    void DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis,
                         const b2Color& color) override;
    void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) override;
    // `b2Draw` requires an override.
    void DrawTransform(const b2Transform& /*transform*/) override {}
    void DrawPoint(const b2Vec2& point, float size, const b2Color& color) override;

private:
    // Sets the line style for the colour and returns the graphics to draw with.
    platform::classic::Graphics& pen(const b2Color& color);

    std::shared_ptr<platform::classic::Sprite> _sprite;
};

}  // namespace game
