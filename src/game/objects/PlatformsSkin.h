#pragma once

#include <memory>

#include "game/Scene.h"
#include "game/objects/LevelObject.h"

namespace game {

/// A picture baked from a clip of the layout: ground, a prop or a hint. It has no body.
class PlatformsSkin final : public LevelObject {
public:
    explicit PlatformsSkin(platform::classic::MovieClip& clip);

    void Destroy() override { scene::discard(graphicsBody); }
    void Update() override {}

    std::shared_ptr<ZelActor> graphicsBody;
};

}  // namespace game
