#pragma once

#include <memory>

#include "platform/classic/Sprite.h"
#include "platform/classic/TextField.h"

namespace game {

/// Closed eyelids on the classic stage, which stand in for the game's own until the GPU display runs.
class LoadingCover final : public platform::classic::Sprite {
public:
    explicit LoadingCover(const platform::Rect& viewport);

    /// The top lid, the bottom lid, and the text on the top one.
    const std::shared_ptr<DisplayObject> mcTEye;
    const std::shared_ptr<DisplayObject> mcBEye;
    const std::shared_ptr<platform::classic::TextField> tfloading;
};

}  // namespace game
