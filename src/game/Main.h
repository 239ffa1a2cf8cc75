#pragma once

#include <cstdint>
#include <memory>

#include "platform/classic/Sprite.h"

namespace platform {
class ModuleContext;
namespace gpu {
class Display;
}
}  // namespace platform

namespace game {

enum class Edition : std::uint8_t { paid, free };

/// The module's root. Once it is on the stage it fits the design into the screen, covers it, and starts the
/// GPU display in which the game runs.
class Main final : public platform::classic::Sprite {
public:
    /// All that a module's entry point has to do.
    static void enter(platform::ModuleContext& context, Edition edition);

    explicit Main(Edition edition);

    static void removeCover();

    /// From the start on, for the life of the module.
    static inline platform::classic::Stage* _stage = nullptr;

private:
    void start();
    void startDisplay(const platform::Rect& viewport);

    static inline std::shared_ptr<platform::classic::Sprite> _cover;

    Edition _edition;
    std::shared_ptr<platform::gpu::Display> _display;
    platform::Listener<platform::Event> _onAddedToStage{[this] { start(); }};
};

}  // namespace game
