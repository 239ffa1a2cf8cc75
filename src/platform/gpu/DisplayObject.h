#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/runtime/EventDispatcher.h"
#include "platform/runtime/Geometry.h"
#include "platform/runtime/Quad.h"

namespace platform::gpu {

class Sprite;
class Stage;

/// A node of the GPU display list. Nodes are owned by shared pointers; a parent holds its children.
class DisplayObject : public EventDispatcher {
public:
    static constexpr EventType<Event> kAddedToStage{"addedToStage"};

    double x() const { return _x; }
    void setX(double x) { _x = x; }
    double y() const { return _y; }
    void setY(double y) { _y = y; }
    double scaleX() const { return _scaleX; }
    void setScaleX(double scale) { _scaleX = scale; }
    double scaleY() const { return _scaleY; }
    void setScaleY(double scale) { _scaleY = scale; }
    /// In radians, clockwise.
    double rotation() const { return _rotation; }
    void setRotation(double radians) { _rotation = radians; }
    /// The point, in the object's own coordinates, that lies at (x, y) and that it scales and turns about.
    double pivotX() const { return _pivotX; }
    void setPivotX(double x) { _pivotX = x; }
    double pivotY() const { return _pivotY; }
    void setPivotY(double y) { _pivotY = y; }

    double alpha() const { return _alpha; }
    /// Held within 0 to 1.
    void setAlpha(double alpha);
    bool visible() const { return _isVisible; }
    void setVisible(bool isVisible) { _isVisible = isVisible; }
    /// Kept for its owner: pointer input comes from the classic stage, never through this list.
    bool touchable() const { return _isTouchable; }
    void setTouchable(bool isTouchable) { _isTouchable = isTouchable; }
    /// Additive blending holds for all that lies inside the object too.
    BlendMode blendMode() const { return _blendMode; }
    void setBlendMode(BlendMode mode) { _blendMode = mode; }

    Sprite* parent() const { return _parent; }
    /// Null while the object is not inside one.
    Stage* stage();
    void removeFromParent();

    /// Lets go of what the object shows. It stays where it is in the list, and shared textures live on.
    virtual void dispose() {}

    /// From the object's own coordinates to its parent's.
    Matrix matrix() const;
    /// Appends what the object shows, bottom first. `outer` is how its parent is drawn.
    void draw(const Placement& outer, std::vector<Quad>& quads);

protected:
    using Objects = std::vector<std::shared_ptr<EventDispatcher>>;

    DisplayObject() = default;

    virtual void drawContent(const Placement& placement, std::vector<Quad>& quads) = 0;
    /// Appends those that listen to `type`, of this object and all inside it, parents first.
    virtual void collectListening(std::string_view type, Objects& objects);

private:
    friend class Sprite;

    EventDispatcher* eventParent() const override;

    Sprite* _parent = nullptr;
    double _x = 0;
    double _y = 0;
    double _scaleX = 1;
    double _scaleY = 1;
    double _rotation = 0;
    double _pivotX = 0;
    double _pivotY = 0;
    double _alpha = 1;
    BlendMode _blendMode = BlendMode::normal;
    bool _isVisible = true;
    bool _isTouchable = true;
};

}  // namespace platform::gpu
