#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "platform/gpu/Sprite.h"
#include "zelkova/ZelEntity.h"

namespace zelkova {

/// Base of a game's states. The frame loop updates the current one and draws its root group, whose canvas
/// the state attaches where it wants it.
class ZelState : public platform::gpu::Sprite {
public:
    virtual void create() {}
    virtual void destroy() {}
    virtual void preUpdate() {}
    virtual void update() {
        defGroup->preUpdate();
        defGroup->update();
        defGroup->postUpdate();
    }
    virtual void postUpdate() {}

    template <std::derived_from<ZelEntity> Entity>
    std::shared_ptr<Entity> add(std::shared_ptr<Entity> child) {
        return defGroup->add(std::move(child));
    }
    std::shared_ptr<ZelEntity> remove(std::shared_ptr<ZelEntity> child, bool splice = false) {
        return defGroup->remove(std::move(child), splice);
    }

    const std::shared_ptr<ZelEntity> defGroup = std::make_shared<ZelEntity>();
};

}  // namespace zelkova
