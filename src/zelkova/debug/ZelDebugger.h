#pragma once

#include <memory>
#include <vector>

#include "platform/gpu/EnterFrameEvent.h"
#include "platform/gpu/Sprite.h"
#include "zelkova/debug/ZelConsole.h"
#include "zelkova/debug/ZelMonitor.h"
#include "zelkova/debug/ZelPerfomance.h"

namespace zelkova {

/// The debug overlay: a row of buttons and three windows above the game. It is visible while it is shown.
/// `ZelG::debugger` is inert until a developer calls
///
///     ZelG::debugger->build();
///
/// after which the grave accent key shows and hides it.
class ZelDebugger : public platform::gpu::Sprite {
public:
    ZelDebugger() { setVisible(false); }
    ~ZelDebugger() override;

    /// Builds the windows and the buttons, fills `ZelG::stage` and the debug hooks, has the frames and the
    /// keys delivered, and enables the overlay. While the console is shown the game gets no keys.
    void build();

    /// Opens the windows that were open at the last `hide`; at first, all.
    void show();
    void hide();
    void toggle() { visible() ? hide() : show(); }
    void update();
    /// Leaves a gap before the next button of the row.
    void addSeparator();

    void onCloseClick(ZelSysButton& /*button*/) { hide(); }
    void onMuteClick(ZelSysButton& button);
    void onDebugDrawClick(ZelSysButton& button);
    void onConsoleClick(ZelSysButton& /*button*/) { toggle(*console); }
    void onPerfomanceClick(ZelSysButton& /*button*/) { toggle(*perfomance); }
    void onMonitorClick(ZelSysButton& /*button*/) { toggle(*monitor); }

    /// Null until it is built.
    std::shared_ptr<ZelConsole> console;
    std::shared_ptr<ZelPerfomance> perfomance;
    std::shared_ptr<ZelMonitor> monitor;
    /// It shows and updates only while this is set.
    bool enable = false;

private:
    struct Window {
        std::shared_ptr<ZelWindow> window;
        bool opensAtShow = true;
    };

    static void toggle(ZelWindow& window) { window.visible() ? window.hide() : window.show(); }

    void buildButtonRow();
    void addButton(unsigned kind, void (ZelDebugger::*handler)(ZelSysButton&));
    void fillHooks() const;
    void onKeyDown(platform::classic::KeyboardEvent& event) const;

    /// Holds the row and the windows, on the classic stage.
    std::shared_ptr<platform::classic::Sprite> _layer;
    std::shared_ptr<platform::classic::Sprite> _buttonRow;
    std::vector<Window> _windows;
    /// Of the row's next button; the row fills from the right.
    int _currentPosition = 0;

    platform::Listener<platform::gpu::EnterFrameEvent> _frameListener;
    platform::Listener<platform::classic::KeyboardEvent> _keyListener;
};

}  // namespace zelkova
