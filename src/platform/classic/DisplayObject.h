#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/Domain.h"
#include "platform/runtime/EventDispatcher.h"
#include "platform/runtime/Geometry.h"

namespace platform::classic {

class Painter;
class Sprite;
class Stage;

/// A halo behind an object. The blur is in pixels, whatever the object's scale.
struct GlowFilter {
    std::uint32_t color = 0;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
};

/// Anything in the classic display list. It is always owned by a shared pointer, and it leaves the stage
/// when the domain that made it stops.
class DisplayObject : public EventDispatcher, public Domain::Member {
public:
    static constexpr EventType<Event> kAddedToStage{"addedToStage"};
    /// Comes when the object has left: `stage()` is null already.
    static constexpr EventType<Event> kRemovedFromStage{"removedFromStage"};

    ~DisplayObject() override;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    Sprite* parent() const { return _parent; }
    Stage* stage() const { return _stage; }
    /// Does nothing without a parent.
    void removeFromParent();

    double x() const { return _position.x; }
    void setX(double x) { setPosition({x, _position.y}); }
    double y() const { return _position.y; }
    void setY(double y) { setPosition({_position.x, y}); }
    void setPosition(Point position);
    double scaleX() const { return _scaleX; }
    void setScaleX(double scale);
    double scaleY() const { return _scaleY; }
    void setScaleY(double scale);
    /// Degrees clockwise; reads back as it was set.
    double rotation() const { return _rotation; }
    void setRotation(double degrees);
    /// Degrees by which the top leans to the right.
    void setSkew(double degrees);

    /// From the object's own coordinates to its parent's.
    Matrix matrix() const;
    /// From the object's own coordinates to those of the stage, or of the root of its tree.
    Matrix globalMatrix() const;

    /// The rectangle around what the object shows, in its own coordinates or, given a transform from them,
    /// in others. Hidden children and the glow add nothing.
    Rect bounds(const Matrix& transform = {}) const;
    /// The size in the parent's coordinates: scale and rotation count. Setting it scales the object.
    virtual double width() const;
    virtual void setWidth(double width);
    virtual double height() const;
    virtual void setHeight(double height);

    double alpha() const { return _alpha; }
    void setAlpha(double alpha);
    bool visible() const { return _isVisible; }
    void setVisible(bool visible);

    /// The object shows only where the mask does, which is not drawn itself. The mask lies in the
    /// coordinates of this object's parent, as a sibling does.
    void setMask(std::shared_ptr<DisplayObject> mask);
    void setGlow(std::optional<GlowFilter> glow);
    /// Keeps the rasterised object, so that merely moving it is cheap. It then moves by whole pixels.
    void setCacheAsBitmap(bool isCached);
    /// Changes whenever the picture of the object with its children and effects does, and never comes
    /// back: an equal stamp means the same picture. The object's own place, alpha and visibility do not
    /// count.
    std::uint64_t pictureStamp() const { return _treeStamp; }

    /// When off, the pointer passes through the object and everything in it.
    bool mouseEnabled() const { return _isMouseEnabled; }
    void setMouseEnabled(bool isEnabled) { _isMouseEnabled = isEnabled; }

protected:
    DisplayObject();

    /// The object's own picture, without its children.
    virtual Rect contentBounds() const = 0;
    virtual void paintContent(Painter& painter) const = 0;
    virtual bool contentContains(Point point) const { return contentBounds().contains(point); }
    /// What `width()` and `height()` measure.
    virtual Rect extent(const Matrix& transform) const { return bounds(transform); }
    /// Back to front.
    virtual const std::vector<std::shared_ptr<DisplayObject>>& children() const;
    /// To be called whenever the object's own picture changes.
    void contentChanged();

    EventDispatcher* eventParent() const override;
    void onDomainStop() override;
    void onDomainRelease() override;

private:
    friend class Graphics;
    friend class Renderer;
    friend class Sprite;
    friend class Stage;
    friend class StageInput;
    friend class StageOverlay;

    struct CachedBitmap;

    template <class Value>
    void changePlacement(Value& property, const Value& value);
    void treeChanged();
    void placementChanged(std::uint64_t stamp);
    bool isShown() const { return _isVisible && _maskedObjects.empty(); }

    std::string _name;
    Sprite* _parent = nullptr;
    Stage* _stage = nullptr;

    Point _position;
    double _scaleX = 1;
    double _scaleY = 1;
    double _rotation = 0;
    double _skew = 0;
    double _alpha = 1;
    bool _isVisible = true;
    bool _isMouseEnabled = true;

    std::shared_ptr<DisplayObject> _mask;
    std::vector<DisplayObject*> _maskedObjects;
    std::optional<GlowFilter> _glow;
    std::unique_ptr<CachedBitmap> _cachedBitmap;

    // Stamps never repeat, so an equal stamp means the same picture: of the object alone, or with its
    // children and effects.
    std::uint64_t _contentStamp;
    std::uint64_t _treeStamp;

    std::shared_ptr<EventDispatcher> _heldUntilRelease;
};

}  // namespace platform::classic
