/*
 * Drives the layers and the stage through each frame and shows the result in a window. advance()
 * moves everything on, then refresh() composes a picture and compares it with what was last shown,
 * to skip drawing when nothing differs. render() and capture() skip that comparison and fall back
 * on an offscreen window when none was opened.
 */
#include "platform/runtime/Screen.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/classic/Stage.h"
#include "platform/classic/StageOverlay.h"

namespace platform {

Screen::Screen(Application& application, Size size, std::uint32_t background)
    : _stage(std::make_shared<classic::Stage>(size)), _input(application, *_stage), _background(background) {}

Screen::~Screen() = default;

Size Screen::size() const {
    return _stage->screenSize();
}

void Screen::setSize(Size size) {
    _stage->setSize(size);
    // Dropped so that the next drawing opens one of the new size.
    _offscreenWindow.reset();
}

void Screen::openWindow(Window::Kind kind, const std::string& title) {
    _window = Window::open(kind, title, size(), _input);
}

void Screen::removeLayer(const ScreenLayer& layer) {
    for (ScreenLayer*& slot : _layers) {
        // Cleared, not erased, so that the indices in advance() stay right when a layer is removed
        // during a frame. The next advance() erases the empty slots.
        if (slot == &layer) slot = nullptr;
    }
}

void Screen::advance(Duration passedTime) {
    std::erase(_layers, nullptr);
    // By index: a layer's frame may add and remove layers.
    for (std::size_t i = 0, count = _layers.size(); i < count; ++i) {
        if (_layers[i] != nullptr) _layers[i]->advance(passedTime);
    }
    _stage->advanceFrame();
    _input.endFrame();
}

void Screen::refresh() {
    if (!_window) return;
    // A window that is not showing counts as still, and nothing is composed for it.
    _isStill = !_window->isShowing();
    if (_isStill) return;
    _window->setCursor(_showsPointer ? std::optional(_stage->input().cursor()) : std::nullopt);

    const Picture picture = composePicture();
    // _quads is compared after composePicture() has refilled it. The overlay's changes are checked
    // apart, as they are not among the quads.
    _isStill = !_window->isDamaged() && picture.changed.isEmpty() && _quads == _shownQuads;
    if (_isStill) return;
    _window->show(picture);
    _shownQuads = _quads;
}

const std::vector<Quad>& Screen::collectQuads() {
    _quads.clear();
    for (ScreenLayer* layer : _layers) {
        if (layer != nullptr) layer->draw(_stage->stageToScreen(), _quads);
    }
    return _quads;
}

void Screen::render() {
    drawingWindow().show(composePicture());
    _shownQuads = _quads;
}

classic::Pixels Screen::capture() {
    return drawingWindow().capture(composePicture());
}

Picture Screen::composePicture() {
    classic::StageOverlay& overlay = _stage->overlay();
    // Updates the overlay before its pixels and areas are read for the picture.
    const classic::PixelRect changed = overlay.update();
    return {size(), _background, collectQuads(), overlay.pixels(), overlay.area(), overlay.inked(), changed};
}

Window& Screen::drawingWindow() {
    if (_window) return *_window;
    if (!_offscreenWindow) _offscreenWindow = Window::open(Window::Kind::offscreen, "", size(), _input);
    return *_offscreenWindow;
}

}  // namespace platform
