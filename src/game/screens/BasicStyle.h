#pragma once

#include "platform/runtime/Geometry.h"

namespace game {

/// What rides on the eyelids. The plain style has nothing to show.
class BasicStyle {
public:
    BasicStyle();
    BasicStyle(const BasicStyle&) = delete;
    BasicStyle& operator=(const BasicStyle&) = delete;
    virtual ~BasicStyle() = default;

    /// Puts its items into the root group.
    virtual void Refresh() {}
    /// On every tick of the lids, with their centres in design units from the display's corner.
    virtual void Update(platform::Point /*top*/, platform::Point /*bottom*/) {}
    /// Whether a tick would change anything although the lids are at rest.
    virtual bool isAnimating() const { return false; }
    virtual void destroy() {}
};

}  // namespace game
