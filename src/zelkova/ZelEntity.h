#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "platform/gpu/Sprite.h"
#include "zelkova/ZelBasic.h"
#include "zelkova/ZelMath.h"
#include "zelkova/ZelRect.h"
#include "zelkova/events/IBubbleEventHandler.h"

namespace zelkova {

class ZelMask;

/// A member, field or method, of `Class`.
template <class Class, class Member>
using MemberOf = Member Class::*;

/// A function that a walk over the children of `Class` calls with each.
template <class Call, class Class>
concept ChildCall = std::invocable<Call, Class&> && !std::is_member_pointer_v<Call>;

/// A node of the scene tree. It owns its children, and a canvas that lies in its parent's; what covers
/// what is decided by the stacking of the canvases.
///
/// Positions are written in design units and read back in display pixels, that is, times `ZelG::scale`.
/// Angles are in degrees, clockwise. A child's update may change its group in any way.
class ZelEntity : public ZelBasic, public IBubbleEventHandler {
public:
    static constexpr int ASCENDING = -1;
    static constexpr int DESCENDING = 1;
    /// The next number in this frame's update order.
    static inline int DEPTH_ID = 0;

    ZelEntity();
    ~ZelEntity() override;

    /// Destroys the children too, and leaves the parent.
    void destroy() override;
    /// What it showed last stays on the screen; `setVisible` is what hides it.
    void kill() override;
    void revive() override;
    void preUpdate() override;
    void update() override;
    void draw(ZelCamera& camera) override;
    void debugDraw(ZelCamera& camera) override;

    bool Visible() const { return _visible; }
    void setVisible(bool isVisible);
    double x() const { return _x; }
    void setX(double designX);
    double y() const { return _y; }
    void setY(double designY);
    /// Places it at once, and updates its children.
    virtual void reset(double designX = 0, double designY = 0, double newAngle = 0);

    /// Orders the slots and restacks the canvases by a numeric property, such as "tag"; equals keep their
    /// order.
    void sort(std::string_view index = "y", int order = ASCENDING);
    /// Into the first empty slot, and on top of the other children.
    template <std::derived_from<ZelEntity> Entity>
    std::shared_ptr<Entity> add(std::shared_ptr<Entity> child) {
        adopt(child);
        return child;
    }
    /// Leaves an empty slot, unless `splice` is set.
    std::shared_ptr<ZelEntity> remove(std::shared_ptr<ZelEntity> child, bool splice = false);
    bool contains(const std::shared_ptr<ZelEntity>& child) const { return isInSlots(_children, child.get()); }
    std::shared_ptr<ZelEntity> replace(const std::shared_ptr<ZelEntity>& oldChild,
                                       std::shared_ptr<ZelEntity> newChild);
    /// The canvases keep their stacking until the next `sort`.
    void swap(const std::shared_ptr<ZelEntity>& a, const std::shared_ptr<ZelEntity>& b);
    void removeAll(bool destroyChildren = true);

    /// A child of that class which does not exist, for the caller to revive, or else a new one.
    template <class Entity>
    std::shared_ptr<Entity> recycle() {
        const auto available = getAvailable<Entity>();
        return available ? available : add(std::make_shared<Entity>());
    }
    std::shared_ptr<ZelEntity> recycle() { return getAvailable(); }

    template <class Entity = ZelEntity>
    std::shared_ptr<Entity> getAvailable() const {
        return first<Entity>([](const ZelEntity& child) { return !child.exists; });
    }
    template <class Entity = ZelEntity>
    std::shared_ptr<Entity> getExtant() const {
        return first<Entity>([](const ZelEntity&) { return true; });
    }
    template <class Entity = ZelEntity>
    std::shared_ptr<Entity> getAlive() const {
        return first<Entity>([](const ZelEntity& child) { return child.exists && child.alive; });
    }
    template <class Entity = ZelEntity>
    std::shared_ptr<Entity> getDead() const {
        return first<Entity>([](const ZelEntity& child) { return !child.alive; });
    }
    template <class Entity = ZelEntity>
    std::shared_ptr<Entity> getRandom(bool existingOnly = true) const;
    /// Both give -1 for an entity that is not a group.
    int numLiving() const;
    int numDead() const;
    std::shared_ptr<ZelEntity> getByTag(int wanted) const;
    /// Appends the children with that tag to `list`.
    Slots<ZelEntity> queryByTag(int wanted, Slots<ZelEntity> list = {}) const;

    /// Sets a field, or calls a setter, of each child that has it. With `recurse`, a group is passed over
    /// in favour of its children.
    template <class Member, class Class, class Value>
    void setAll(MemberOf<Class, Member> property, const Value& value, bool recurse = true);
    /// The same walk, calling a method without arguments or a function that takes the child.
    template <class Member, class Class>
    void callAll(MemberOf<Class, Member> method, bool recurse = true) {
        callAll<Class>(std::mem_fn(method), recurse);
    }
    template <class Class = ZelEntity, ChildCall<Class> Call>
    void callAll(Call call, bool recurse = true);

    /// Whether a point of the world lies within the corners, as of the last `updateBounds`.
    bool hitTest(double worldX, double worldY) const;
    bool hitTestPoint(const ZelPoint& point) const { return hitTest(point.x, point.y); }
    /// Null stands for the current camera in both.
    bool onScreen(const ZelCamera* camera = nullptr) const;
    ZelPoint getScreenPosition(const ZelCamera* camera = nullptr) const;
    /// Returns whether it was killed.
    virtual bool hurt(double damage);
    /// Brings `vertices` and `bounds` up to date, if the transform or the size has changed.
    void updateBounds();
    bool onEventBubbled(IEvent& /*event*/) override { return true; }

    /// The value of the numeric property of that name, such as "tag" or "globalX"; 0 for any other name.
    double property(std::string_view name) const;
    /// Its number in this frame's update order; -1 while detached.
    int depth() const { return _depth; }
    /// Whether it has ever had a child.
    bool isGroup() const { return _isGroup; }
    const Slots<ZelEntity>& children() const { return _children; }
    /// Empty slots count.
    int numChildren() const { return static_cast<int>(_children.size()); }
    bool isScrolled() const { return scrollFactor.x != 0 || scrollFactor.y != 0; }
    void setIsScrolled(bool isScrolled) { scrollFactor = isScrolled ? ZelPoint(1, 1) : ZelPoint(); }

    /// Whether it is drawn shifted by the letterbox margin.
    bool isNeedShift = true;
    /// Never moved: what lies in it is given screen positions.
    const std::shared_ptr<platform::gpu::Sprite> canvas;
    ZelEntity* parent = nullptr;
    bool autoReviveChildren = false;
    int z = 0;
    double globalX = 0;
    double globalY = 0;
    /// Of the current frame, whose top left corner lies at `origin` from the position.
    double width = 0;
    double height = 0;
    ZelPoint origin;
    double angle = 0;
    double globalAngle = 0;
    double scaleX = 1;
    double scaleY = 1;

    /// Switches the motion model on, which works in display pixels, degrees and seconds.
    bool moves = false;
    ZelPoint velocity;
    ZelPoint acceleration;
    ZelPoint drag;
    ZelPoint maxVelocity{ZelMath::kNoVelocityLimit, ZelMath::kNoVelocityLimit};
    double angularVelocity = 0;
    double angularAcceleration = 0;
    double angularDrag = 0;
    double maxAngularVelocity = ZelMath::kNoVelocityLimit;

    /// The frame's corners in the world, clockwise from the top left one, and the upright box around them.
    std::array<ZelPoint, 4> vertices;
    ZelRect bounds;
    ZelPoint scrollFactor{1, 1};
    double health = 1;
    std::shared_ptr<ZelMask> mask;

protected:
    ZelPoint toScreenPosition(double worldX, double worldY, const ZelCamera* camera = nullptr) const;
    /// Where its display object goes on the display, for this camera.
    ZelPoint displayPosition(const ZelCamera& camera) const;
    /// From the position to the frame's top left corner, before the scale.
    virtual ZelPoint frameOffset() const { return origin; }

    void updateChildren();
    void drawChildren(ZelCamera& camera);
    void locate(double parentX, double parentY, double parentAngle);
    void updateMotion();

private:
    void adopt(const std::shared_ptr<ZelEntity>& child);
    void release(const ZelEntity& child, bool splice);
    void dropChildren(bool destroyChildren);
    void attach(ZelEntity& child);
    void detach();

    template <class Entity, class Test>
    std::shared_ptr<Entity> first(Test test) const;

    void placeCorners();
    void calcBounds();
    void moveBounds();
    void rotateBounds();
    void saveOldPosition();

    Slots<ZelEntity> _children;
    bool _isGroup = false;
    double _x = 0;
    double _y = 0;
    int _depth = -1;

    // As of the last computation of the bounds.
    ZelPoint _oldPosition{-1, -1};
    ZelPoint _oldSize{-1, -1};
    ZelPoint _oldScale{-1, -1};
    double _oldAngle = -1;
};

template <class Entity, class Test>
std::shared_ptr<Entity> ZelEntity::first(Test test) const {
    for (const auto& child : _children) {
        auto entity = std::dynamic_pointer_cast<Entity>(child);
        if (entity && test(*entity)) return entity;
    }
    return nullptr;
}

template <class Entity>
std::shared_ptr<Entity> ZelEntity::getRandom(bool existingOnly) const {
    Slots<Entity> candidates;
    for (const auto& child : _children) {
        auto entity = std::dynamic_pointer_cast<Entity>(child);
        if (entity && (entity->exists || !existingOnly)) candidates.push_back(std::move(entity));
    }
    if (candidates.empty()) return nullptr;
    return candidates[ZelMath::randomRangeInt(0, static_cast<int>(candidates.size()) - 1)];
}

template <class Member, class Class, class Value>
void ZelEntity::setAll(MemberOf<Class, Member> property, const Value& value, bool recurse) {
    const auto set = [&](Class& child) {
        if constexpr (std::is_function_v<Member>) {
            (child.*property)(value);
        } else {
            child.*property = value;
        }
    };
    callAll<Class>(set, recurse);
}

template <class Class, ChildCall<Class> Call>
void ZelEntity::callAll(Call call, bool recurse) {
    const auto held = hold();
    walkSlots(_children, [&](ZelEntity& child) {
        if (recurse && child.isGroup()) {
            child.callAll<Class>(call, recurse);
        } else if (auto* ofClass = dynamic_cast<Class*>(&child)) {
            call(*ofClass);
        }
    });
}

}  // namespace zelkova
