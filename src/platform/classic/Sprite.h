#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/classic/DisplayObject.h"
#include "platform/classic/Graphics.h"

namespace platform::classic {

/// A vector drawing with children on top of it. It owns its children; the last is in front.
class Sprite : public DisplayObject {
public:
    ~Sprite() override;

    Graphics& graphics() { return _graphics; }

    const std::vector<std::shared_ptr<DisplayObject>>& children() const final { return _children; }
    int numChildren() const { return static_cast<int>(_children.size()); }
    /// Throws std::out_of_range.
    std::shared_ptr<DisplayObject> getChildAt(int index) const;
    /// The hindmost child of that name, or null.
    std::shared_ptr<DisplayObject> getChildByName(std::string_view name) const;
    /// Whether the object is this sprite or lies in it, at any depth.
    bool contains(const DisplayObject& object) const;

    /// Takes the child from where it is. An index past the end means in front. Throws std::invalid_argument
    /// for null and for a child that contains this sprite.
    void addChild(std::shared_ptr<DisplayObject> child);
    void addChildAt(std::shared_ptr<DisplayObject> child, int index);
    /// Does nothing when the object is not a child.
    void removeChild(DisplayObject& child);

    /// Whether the pointer turns into a hand over the sprite and its children.
    bool useHandCursor() const { return _usesHandCursor; }
    void setUseHandCursor(bool usesHand) { _usesHandCursor = usesHand; }
    /// When off, pointer events on the children target the sprite itself.
    bool mouseChildren() const { return _hasMouseChildren; }
    void setMouseChildren(bool areTargets) { _hasMouseChildren = areTargets; }

protected:
    Rect contentBounds() const override;
    void paintContent(Painter& painter) const override;
    bool contentContains(Point point) const override;

private:
    friend class Stage;

    std::shared_ptr<DisplayObject> detach(DisplayObject& child);
    static void moveToStage(const std::shared_ptr<DisplayObject>& root, Stage* stage);

    Graphics _graphics{*this};
    std::vector<std::shared_ptr<DisplayObject>> _children;
    bool _usesHandCursor = false;
    bool _hasMouseChildren = true;
};

}  // namespace platform::classic
