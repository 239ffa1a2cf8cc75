#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/gpu/DisplayObject.h"

namespace platform::gpu {

/// A display object that holds others, each above those before it.
class Sprite : public DisplayObject {
public:
    Sprite() = default;
    ~Sprite() override;

    int numChildren() const { return static_cast<int>(_children.size()); }
    /// Throws std::out_of_range.
    const std::shared_ptr<DisplayObject>& getChildAt(int index) const;
    /// -1 for an object that is not a child.
    int getChildIndex(const DisplayObject& child) const;
    /// Whether the object is this sprite or lies anywhere inside it.
    bool contains(const DisplayObject& object) const;

    /// Puts the child on top, taking it from where it was.
    void addChild(std::shared_ptr<DisplayObject> child);
    /// An index past the end places it last. Throws std::invalid_argument for null and for a child that
    /// contains this sprite.
    void addChildAt(std::shared_ptr<DisplayObject> child, int index);
    /// Does nothing for an object that is not a child.
    void removeChild(const DisplayObject& child);
    void removeChildren();

    /// An index past the end places it last. Both throw std::invalid_argument for one that is not a child.
    void setChildIndex(const DisplayObject& child, int index);
    void swapChildren(const DisplayObject& first, const DisplayObject& second);

    void dispose() override;

protected:
    void drawContent(const Placement& placement, std::vector<Quad>& quads) override;
    void collectListening(std::string_view type, Objects& objects) override;

private:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    Children::iterator findChild(const DisplayObject& child);

    Children _children;
};

}  // namespace platform::gpu
