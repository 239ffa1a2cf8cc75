#pragma once

#include <any>
#include <memory>

#include "zelkova/utils/Slots.h"

namespace zelkova {

class ZelCamera;

/// The root of the framework's objects: life flags, a tag and the steps of a frame.
///
/// They are owned by shared pointers. `destroy()` ends an object's use but leaves it valid; it may be
/// called twice, and from inside the object's own calls.
class ZelBasic : public std::enable_shared_from_this<ZelBasic> {
public:
    /// Counted anew in each frame.
    static inline int NUM_OF_ACTIVE = 0;
    static inline int NUM_OF_VISIBLE = 0;
    static inline int NUM_ON_SCREEN = 0;

    ZelBasic() = default;
    ZelBasic(const ZelBasic&) = delete;
    ZelBasic& operator=(const ZelBasic&) = delete;
    virtual ~ZelBasic() = default;

    virtual void destroy() {}
    virtual void preUpdate() { ++NUM_OF_ACTIVE; }
    virtual void update() {}
    virtual void postUpdate() {}
    virtual void draw(ZelCamera& /*camera*/) {}
    virtual void debugDraw(ZelCamera& /*camera*/) {}
    virtual void kill() { exists = alive = false; }
    virtual void revive() { exists = alive = true; }

    /// A free label, and the usual key for sorting what covers what.
    int tag = -1;
    std::any userData;
    /// False takes the object out of the update and draw walks.
    bool exists = true;
    /// False skips its update only.
    bool active = true;
    bool alive = true;
    /// The cameras that a label or button works with; null stands for all of `ZelG::cameras`.
    const Slots<ZelCamera>* cameras = nullptr;
    bool allowDebugDraw = true;

protected:
    /// Keeps this object in memory across a call that may drop its last owner.
    [[nodiscard]] std::shared_ptr<ZelBasic> hold() { return weak_from_this().lock(); }

    bool _visible = true;
};

}  // namespace zelkova
