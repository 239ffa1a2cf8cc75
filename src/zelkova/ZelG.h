#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "zelkova/ZelHook.h"
#include "zelkova/signals/ZelNameOrFunction.h"
#include "zelkova/utils/PerRun.h"
#include "zelkova/utils/Slots.h"

namespace platform::classic {
class Stage;
}
namespace platform::gpu {
class Stage;
}

namespace zelkova {

class IPlugin;
class ZelCamera;
class ZelDebugger;
class ZelDrawer;
class ZelEntity;
class ZelKeyboard;
class Zelkova;
class ZelMemory;
class ZelMouse;
class ZelSoundManager;
class ZelState;

/// None, a level's name such as "error", or a colour as 0xRRGGBB.
using ZelLogLevel = std::variant<std::monostate, std::string, int>;

/// The hub through which everything reaches the screen, the time, the cameras, the input and the sounds.
/// It is valid from `init` on, and the framework's statics, its own and those of the other classes, go
/// back to their declared values when the domain that ran `init` is released.
class ZelG {
public:
    static constexpr std::string_view LIB_NAME = "Zelkova Alpha";
    static constexpr unsigned LIB_MAJOR_VERSION = 0;
    static constexpr unsigned LIB_MINOR_VERSION = 3;
    static constexpr unsigned LIB_MAINTENANCE = 1;

    static constexpr double kInitialTimeScale = 0.75;
    static constexpr double kInitialMaxElapsed = 0.0333333;

    ZelG() = delete;

    /// Run by the root's constructor. It leaves the fields that belong to the game as they are.
    static void init(Zelkova& root);
    static void setScreenSize(int newWidth, int newHeight);
    static void resetInput();
    static void updateInput();
    static void updateSounds();
    static void updatePlugins();

    /// With `single`, a plug-in that is listed already is not listed again.
    static std::shared_ptr<IPlugin> addPlugin(std::shared_ptr<IPlugin> plugin, bool single = true);
    static std::shared_ptr<IPlugin> removePlugin(std::shared_ptr<IPlugin> plugin, bool splice = false);
    /// Makes it the current camera. Throws std::logic_error while there is no state.
    static std::shared_ptr<ZelCamera> addCamera(std::shared_ptr<ZelCamera> newCamera);
    /// -1 gives the current camera.
    static std::shared_ptr<ZelCamera> getCamera(int index = -1);
    static std::shared_ptr<ZelState> switchState(std::shared_ptr<ZelState> newState);

    static bool useSystemCursor();
    static void setUseSystemCursor(bool isUsed);
    /// The native stage's, but only while `stage` is set.
    static unsigned frameRate();
    static void setFrameRate(unsigned rate);
    static std::shared_ptr<ZelState> state();
    static Zelkova* zelkova() { return _zelkova; }
    static int numOfActive() { return ZelBasic::NUM_OF_ACTIVE; }
    static int numOfVisible() { return ZelBasic::NUM_OF_VISIBLE; }
    static int numOnScreen() { return ZelBasic::NUM_ON_SCREEN; }

    /// Unset until the debug overlay is built, since the root lies on no stage yet when it runs `init`.
    static inline std::weak_ptr<platform::gpu::Stage> stage;
    /// Of the viewport, in pixels.
    static inline int width = 0;
    static inline int height = 0;
    static inline int widthHalf = 0;
    static inline int heightHalf = 0;

    /// The last frame's length in seconds, capped at `maxElapsed` and then multiplied by `timeScale`.
    static inline double elapsed = 1;
    static inline double maxElapsed = kInitialMaxElapsed;
    static inline double timeScale = kInitialTimeScale;

    static inline Slots<ZelCamera> cameras;
    /// The one added last.
    static inline std::shared_ptr<ZelCamera> camera;
    static inline Slots<IPlugin> plugins;
    static inline std::shared_ptr<ZelMouse> mouse;
    static inline std::shared_ptr<ZelKeyboard> keys;
    static inline std::shared_ptr<ZelSoundManager> sounds;
    static inline std::shared_ptr<ZelDebugger> debugger;
    /// While there is one, the render pass has the entities outline themselves.
    static inline std::shared_ptr<ZelDrawer> debugDrawer;
    /// The tracker has no instance; `track` is the way to it.
    static constexpr const ZelMemory* memory = nullptr;

    // These belong to the game.

    /// The classic stage, from which the pointer and the keys come. Set it before the root is made.
    static inline platform::classic::Stage* nativeStage = nullptr;
    /// Receives the lines that baking an animation logs. A line whose sending throws is dropped.
    static inline ZelHook<const std::string&> bakeLog;
    static inline std::shared_ptr<ZelEntity> defGang;
    /// Display pixels to a design unit.
    static inline double scale = 1;
    /// The letterbox margins, in pixels.
    static inline int shiftX = 0;
    static inline int shiftY = 0;

    // The operations of `ZelMemory`, `ZelConsole` and `ZelMonitor`. `init` attaches the first, and
    // `ZelDebugger::build` the others.

    using Description = std::optional<std::string>;
    static inline ZelHook<const std::shared_ptr<ZelBasic>&, const std::optional<std::string>&> track;
    static inline ZelHook<const ZelValue&, const ZelLogLevel&> log;
    static inline ZelHook<const std::string&, const ZelListener&, const Description&> registerCommand;
    static inline ZelHook<const std::string&, const ZelListener&, const ZelClasses&, const Description&>
        registerCommandWithArgs;
    static inline ZelHook<const ZelNameOrFunction&> unregisterCommand;
    static inline ZelHook<const std::string&, const ZelValue&> watchValue;
    static inline ZelHook<const std::string&> unwatchValue;
    static inline ZelHook<> beginWatch;
    static inline ZelHook<> endWatch;

private:
    friend class Zelkova;

    static void forget(const Zelkova& root);

    static inline Zelkova* _zelkova = nullptr;

    /// What `init` starts afresh; the end of the run puts these back first.
    static PerRunValues _resetByInit;
    /// The rest of the framework's statics, which the end of the run puts back after them.
    static PerRunValues _resetAfterRun;
};

}  // namespace zelkova
