#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/runtime/EventDispatcher.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/FramePacer.h"
#include "platform/runtime/Geometry.h"

namespace platform {

namespace classic {
class Pixels;
class Stage;
}  // namespace classic

class DeviceInput;
class Screen;

/// The app on its device: the main stage, its window and its frames, which begin when the application is
/// first asked for. On the virtual clock there is no window, and nothing is rendered unless asked for.
///
/// Every key event comes here first, and goes on to the stage unless its propagation is stopped. A Back key
/// whose default nobody prevents leaves the app. Activation is an event of the stage.
class Application : public EventDispatcher {
public:
    /// Throws std::runtime_error when, on the real clock, the window cannot be opened.
    static Application& current();

    Application();
    ~Application() override;

    classic::Stage& stage() const;
    DeviceInput& input() const;

    /// Ends the run, with exit code 0, once the running task has returned.
    void exit();

    /// The screen in pixels: the window as it was opened, whatever the player has made of it since.
    Size fullScreenSize() const;
    /// Resizes the window, and the screen with it. Does nothing for a size that is not usable, or when
    /// the window fills the display.
    void setWindowSize(Size size);

    bool keepsAwake() const { return _keepsAwake; }
    void setKeepsAwake(bool keepsAwake);
    void setShowsSystemPointer(bool shows);

    /// The number of frames that have run.
    std::uint64_t frameCount() const { return _frameCount; }
    /// Runs the event loop to the end of the `count`th frame from now, or until the app exits.
    void runFrames(int count);
    /// Renders what the screen shows, at the screen's size.
    classic::Pixels screenshot();

    /// For the platform's own displays, windows and tools.
    Screen& screen() const { return *_screen; }
    /// The screen takes part in the frames for as long as someone else holds it too.
    void addScreen(std::shared_ptr<Screen> screen) { _otherScreens.push_back(std::move(screen)); }

private:
    void scheduleFrame();
    void runFrame();

    std::unique_ptr<Screen> _screen;
    std::vector<std::shared_ptr<Screen>> _otherScreens;
    FramePacer _pacer;
    EventLoop::Task _frameTask{[this] { runFrame(); }};
    std::uint64_t _frameCount = 0;
    bool _keepsAwake = false;
};

}  // namespace platform
