/*
 * Opens an SDL window and ties it to a renderer on one side and a `DeviceInput` on the other.
 * `pollEvents()` drains SDL's one queue for all windows and passes each event to the window it
 * belongs to, where `handle()` turns it into calls on that window's input. Mouse positions go
 * through `toPicture()`, which needs the size of the picture last given to `show()`. The damage
 * flag is raised by whatever may have spoilt the window's contents and is lowered by `show()`.
 * After the events, each poll also works out whether the app is in front.
 */
#include "platform/runtime/sdl/SdlWindow.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <SDL_image.h>

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/sdl/SdlKeys.h"

namespace platform {
namespace {

// The constructor stores `this` in the SDL window under this key, and `pollEvents()` reads it back
// to find the owner of an event.
constexpr const char* kOwnerKey = "owner";
// The focus leaves one of our windows a moment before it reaches the other.
constexpr int kFocusGracePolls = 3;

Uint32 flagsOf(Window::Kind kind) {
    switch (kind) {
        case Window::Kind::resizable: return SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
        case Window::Kind::fullScreen: return SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_FULLSCREEN_DESKTOP;
        case Window::Kind::utility: return SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_UTILITY;
        case Window::Kind::offscreen: break;
    }
    return 0;
}

// Gives 0 for events that name no window, such as `SDL_QUIT` or a device reset. SDL gives no
// window that id, so `pollEvents()` lets the polling window handle them.
Uint32 windowIdOf(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT: return event.window.windowID;
        case SDL_KEYDOWN:
        case SDL_KEYUP: return event.key.windowID;
        case SDL_TEXTINPUT: return event.text.windowID;
        case SDL_MOUSEMOTION: return event.motion.windowID;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return event.button.windowID;
        case SDL_MOUSEWHEEL: return event.wheel.windowID;
        default: return 0;
    }
}

}  // namespace

std::unique_ptr<Window> Window::open(Kind kind, const std::string& title, Size size, DeviceInput& input) {
    return std::make_unique<SdlWindow>(kind, title, size, input);
}

// `_pictureSize` keeps the size that was asked for, even where full screen replaces `size` below,
// so mouse positions can be mapped before the first picture is shown.
SdlWindow::SdlWindow(Kind kind, const std::string& title, Size size, DeviceInput& input)
    : _kind(kind), _input(input), _video(kind == Kind::offscreen), _pictureSize(size) {
    // The screen is measured at once, before the window manager has had time to enlarge the window.
    SDL_DisplayMode desktop;
    if (kind == Kind::fullScreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0)
        size = {desktop.w, desktop.h};

    // Created hidden, so that the renderer, the owner key and the icon are in place before
    // `setVisible()` brings it up.
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                   size.width, size.height,
                                   flagsOf(kind) | SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    if (!_window) throwSdlError("cannot open a window");
    _renderer = std::make_unique<SdlRenderer>(*_window);
    SDL_SetWindowData(_window.get(), kOwnerKey, this);
    if (kind != Kind::offscreen) setIcon();
    setVisible(true);
}

// Takes points and returns pixels. The density is measured before the change, and the result is
// worked out rather than read back, since a window manager may apply the new size later or not at
// all. At 1200 pixels for 800 points the density is 1.5, so 1000 by 600 gives 1500 by 900.
Size SdlWindow::resize(Size size) {
    const double density = pixelsPerPoint();
    SDL_SetWindowSize(_window.get(), size.width, size.height);
    _isDamaged = true;
    return {toInt32(std::round(size.width * density)), toInt32(std::round(size.height * density))};
}

double SdlWindow::dpi() const {
    float dpi = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window.get()), nullptr, &dpi, nullptr);
    // `dpi` is still 0 when the display does not tell its density; the standard value then stands
    // in.
    return dpi > 0 ? std::round(dpi) : kStandardDpi;
}

void SdlWindow::setVisible(bool isVisible) {
    if (isVisible) {
        SDL_ShowWindow(_window.get());
    } else {
        SDL_HideWindow(_window.get());
    }
}

void SdlWindow::setCursor(std::optional<classic::Cursor> cursor) {
    // There is one cursor for all windows.
    if (SDL_GetMouseFocus() != _window.get()) return;
    SDL_ShowCursor(cursor ? SDL_ENABLE : SDL_DISABLE);
    if (!cursor) return;

    // The order must match the values of `classic::Cursor`, which serve as the index here and in
    // `_cursors`. A value without a shape makes `at()` throw.
    constexpr std::array kShapes{SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_HAND, SDL_SYSTEM_CURSOR_IBEAM};
    const auto index = static_cast<std::size_t>(*cursor);
    SdlHandle<SDL_Cursor>& shape = _cursors.at(index);
    // When the system has no such shape the handle stays empty: the present cursor remains, and
    // the next call tries again.
    if (!shape) shape.reset(SDL_CreateSystemCursor(kShapes.at(index)));
    if (shape && SDL_GetCursor() != shape.get()) SDL_SetCursor(shape.get());
}

// SDL keeps this setting for the whole process, so the last call from any window decides.
void SdlWindow::setKeepsAwake(bool keepsAwake) {
    if (keepsAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void SdlWindow::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        SDL_Window* window = SDL_GetWindowFromID(windowIdOf(event));
        auto* owner =
            window != nullptr ? static_cast<SdlWindow*>(SDL_GetWindowData(window, kOwnerKey)) : this;
        owner->handle(event);
    }
    // Once closed, the app is not to be woken again by the focus that it still has.
    if (!Runtime::current().loop().exitCode()) updateActivation();
}

bool SdlWindow::isShowing() const {
    return (SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

void SdlWindow::show(const Picture& picture) {
    _renderer->show(picture);
    // Nothing waits for a picture that nobody sees, so its cost would go unmeasured.
    if (_kind == Kind::offscreen) _renderer->finish();
    _pictureSize = picture.size;
    _isDamaged = false;
}

// The damage is noted first, so it stands even if the capture throws, and lasts until the next
// `show()`.
classic::Pixels SdlWindow::capture(const Picture& picture) {
    _isDamaged = true;
    return _renderer->capture(picture);
}

void SdlWindow::setIcon() {
    const std::string path = Runtime::current().options().appDirectory + "/icon.png";
    // If the image cannot be loaded, the window simply keeps its default icon.
    if (const SdlHandle<SDL_Surface> icon{IMG_Load(path.c_str())})
        SDL_SetWindowIcon(_window.get(), icon.get());
}

void SdlWindow::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT: handleWindowEvent(event.window); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(event.key); break;
        case SDL_TEXTINPUT: _input.type(event.text.text); break;
        case SDL_MOUSEMOTION: _input.move(toPicture(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleButton(event.button); break;
        case SDL_MOUSEWHEEL:
            // A purely sideways turn has a `y` of 0 and is dropped.
            if (event.wheel.y != 0) _input.turnWheel(event.wheel.y);
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // Every texture keeps its pixels, and goes to the new renderer as it is drawn.
            // A window has one renderer at a time, so the old one goes first.
            _renderer.reset();
            _renderer = std::make_unique<SdlRenderer>(*_window);
            _isDamaged = true;
            break;
        case SDL_QUIT: _input.close(); break;
        default: break;
    }
}

void SdlWindow::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: _isDamaged = true; break;
        case SDL_WINDOWEVENT_CLOSE:
            // A utility window is only hidden, so it keeps its state and can be made visible
            // again; closing one of any other kind is reported to the input.
            if (_kind == Kind::utility) {
                setVisible(false);
            } else {
                _input.close();
            }
            break;
        default: break;
    }
}

// The back button acts when pressed and its release is ignored. Of the others only the left one
// counts, and its release carries no position.
void SdlWindow::handleButton(const SDL_MouseButtonEvent& event) {
    const bool isDown = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_X1 && isDown) _input.back();
    if (event.button != SDL_BUTTON_LEFT) return;
    if (isDown) {
        _input.press(toPicture(event.x, event.y));
    } else {
        _input.release();
    }
}

void SdlWindow::handleKey(const SDL_KeyboardEvent& event) {
    const Key key = keyOf(event.keysym);
    // A code of 0 marks a key that is not passed on. Repeats of a held key arrive as `SDL_KEYDOWN`
    // too, and so count as further presses.
    if (key.code == 0) return;
    if (event.state == SDL_PRESSED) {
        _input.pressKey(key);
    } else {
        _input.releaseKey(key.code);
    }
}

// A window that has never had the focus has not lost it: without a window manager it may never get any.
void SdlWindow::updateActivation() {
    // SDL returns null when none of this process's windows has the focus. The count then goes 1,
    // 2, 3 and stays there, so the app still passes for in front during the first two polls and
    // drops back on the third.
    if (SDL_GetKeyboardFocus() != nullptr) {
        _unfocusedPolls = 0;
    } else if (_unfocusedPolls) {
        _unfocusedPolls = std::min(*_unfocusedPolls + 1, kFocusGracePolls);
    }
    const bool isMinimised = (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED) != 0;
    // Being minimised counts at once, without the grace polls. An empty `_unfocusedPolls` is
    // unequal to the limit, which keeps a window that never had the focus in front.
    const bool isInFront = !isMinimised && _unfocusedPolls != kFocusGracePolls;
    // The input hears of changes only, not of every poll.
    if (std::exchange(_isInFront, isInFront) != isInFront) _input.setActive(isInFront);
    // The click that brings the app back is not play; one that goes from one of our windows to the other is.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, _input.isActive() ? "1" : "0");
}

double SdlWindow::pixelsPerPoint() const {
    int width = 0;
    SDL_GetWindowSize(_window.get(), &width, nullptr);
    // A window without width would divide by zero, so it counts as one pixel per point.
    return width > 0 ? 1.0 * pixelSize().width / width : 1;
}

// Goes from points to window pixels, then takes off the picture's offset and undoes its scaling.
// With a density of 2, an area starting at 100 and 1600 wide, and a picture 800 wide, x = 450
// becomes (900 - 100) * 800 / 1600 = 400. Positions beside the picture come out negative or beyond
// its size; they are not clamped here.
Point SdlWindow::toPicture(int x, int y) const {
    const double density = pixelsPerPoint();
    const Rect area = _renderer->areaOf(_pictureSize);
    return {(x * density - area.x) * _pictureSize.width / area.width,
            (y * density - area.y) * _pictureSize.height / area.height};
}

}  // namespace platform
