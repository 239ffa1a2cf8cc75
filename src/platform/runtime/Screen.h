#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/DeviceInput.h"
#include "platform/runtime/ScreenLayer.h"
#include "platform/runtime/Window.h"

namespace platform {

/// A classic stage with the layers beneath it, its input and its window. A screen whose window was never
/// opened costs nothing to run, and opens one off screen when it is asked to render.
class Screen {
public:
    /// `background` is 0xRRGGBB.
    Screen(Application& application, Size size, std::uint32_t background);
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    ~Screen();

    classic::Stage& stage() const { return *_stage; }
    DeviceInput& input() { return _input; }
    Size size() const;
    /// The stage takes the size too.
    void setSize(Size size);

    void openWindow(Window::Kind kind, const std::string& title);
    /// Null unless one was opened.
    Window* window() const { return _window.get(); }
    void setShowsPointer(bool shows) { _showsPointer = shows; }

    /// The layer goes on top of the others, and must be removed before it is destroyed.
    void addLayer(ScreenLayer& layer) { _layers.push_back(&layer); }
    void removeLayer(const ScreenLayer& layer);

    /// Runs a frame of the layers and the stage.
    void advance(Duration passedTime);
    /// Brings the window up to date, drawing only if it would look different.
    void refresh();
    /// Whether there is a window, and its last refresh had nothing to draw.
    bool isStill() const { return _isStill; }
    /// Walks the layers for what they show, without rendering it.
    const std::vector<Quad>& collectQuads();
    /// Draws a whole frame, changed or not.
    void render();
    classic::Pixels capture();

private:
    Picture composePicture();
    Window& drawingWindow();

    std::shared_ptr<classic::Stage> _stage;
    DeviceInput _input;
    std::uint32_t _background;
    std::vector<ScreenLayer*> _layers;  // null where one was removed since the last frame
    std::vector<Quad> _quads;
    std::vector<Quad> _shownQuads;
    std::unique_ptr<Window> _window;
    std::unique_ptr<Window> _offscreenWindow;
    bool _showsPointer = true;
    bool _isStill = false;
};

}  // namespace platform
