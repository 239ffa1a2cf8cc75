#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/runtime/Timer.h"
#include "zelkova/ZelAssetLoader.h"

namespace game {

class ContentLoader;
class LoadingStyle;

/// The way from closed lids to the main menu: it bakes the symbols and the backgrounds, with pauses in which
/// the progress can be drawn, and then loads the sounds, the layouts and the saved data.
class StartUp {
public:
    /// Begins at once, and calls `onDone` when the main menu stands.
    explicit StartUp(std::function<void()> onDone);

private:
    void onCacheProcess(zelkova::ZelAssetLoader& loader, double fraction);
    void onCacheComplete(zelkova::ZelAssetLoader& loader);
    void cacheMeadow();
    void cacheCave();
    void onContentLoadingComplete(ContentLoader& loader);

    std::function<void()> _onDone;
    std::weak_ptr<LoadingStyle> _style;
    zelkova::ZelAssetLoader _loader;
    platform::Timer _meadowPause;
    platform::Timer _cavePause;
};

}  // namespace game
