#pragma once

#include "zelkova/signals/ZelTypedSignal.h"

namespace game {

/// Makes the embedded level layouts available to `LevelManager`.
class ContentLoader {
public:
    /// Completes before it returns.
    void LoadContent();
    void Destroy() { loadCompleteEvent.destroy(); }

    zelkova::ZelTypedSignal<ContentLoader&> loadCompleteEvent;
};

}  // namespace game
