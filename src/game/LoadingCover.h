#pragma once

#include "platform/classic/Sprite.h"

namespace game {

/// Closed eyelids on the classic stage, which stand in for the game's own until the GPU display runs.
class LoadingCover final : public platform::classic::Sprite {
public:
    explicit LoadingCover(const platform::Rect& viewport);

private:
    std::shared_ptr<DisplayObject> addLid(std::string_view symbol, const platform::Rect& viewport);
};

}  // namespace game
