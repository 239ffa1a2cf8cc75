/*
 * Runs the debug overlay, whose parts sit on two stages: this sprite joins the gpu stage, while
 * the button row and the windows hang from `_layer` on the classic one. `build` must come first;
 * it creates the windows, points the `ZelG` hooks at them and registers the frame and key
 * listeners. `show` and `hide` then attach and detach both parts, swap the mouse pointer and carry
 * over which windows were open. Frames and keys keep arriving while the overlay is hidden, so a
 * key can bring it back.
 */
#include "zelkova/debug/ZelDebugger.h"

#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "platform/classic/Stage.h"
#include "platform/gpu/Display.h"
#include "platform/runtime/Application.h"
#include "zelkova/ZelMouse.h"
#include "zelkova/ZelSoundManager.h"
#include "zelkova/debug/ZelDrawer.h"
#include "zelkova/utils/ZelColor.h"

namespace zelkova {
namespace {

using platform::classic::KeyboardEvent;

// In pixels; the whole fits a screen of 640 by 480.
constexpr int kMargin = 11;
constexpr int kRowWidth = ZelConsole::kWidth;
constexpr int kRowHeight = 16;
constexpr int kButtonPitch = ZelSysButton::kSize + 2;
constexpr int kSeparatorWidth = 5;
constexpr int kConsoleTop = 32;
// The console ends at 32 + 180 = 212, which leaves 5 pixels, the same gap as between the button
// row and the console.
constexpr int kLowerWindowsTop = 217;
constexpr int kMonitorLeft = 469;

// A hook outlives the overlay, and then does nothing.
template <class Window, class... Parameters>
auto hookTo(const std::shared_ptr<Window>& window, void (Window::*operation)(Parameters...)) {
    // The weak pointer keeps a hook stored in `ZelG` from owning the window; the lock holds the
    // window for the length of the call.
    return [weak = std::weak_ptr(window), operation](Parameters... arguments) {
        if (const auto held = weak.lock()) ((*held).*operation)(arguments...);
    };
}

// The framework's own cursor lies beneath the overlay, so the system's stands in for it meanwhile.
void lendSystemPointer(bool isLent) {
    // With the system's cursor in use already there is nothing to swap. Otherwise `show` and
    // `hide` must call this in pairs, or the wrong pointer stays.
    if (ZelG::useSystemCursor()) return;
    platform::Application::current().setShowsSystemPointer(isLent);
    isLent ? ZelG::mouse->hide() : ZelG::mouse->show();
}

// Read from the sound state both when the button is built and after a click, so the icon follows
// the actual setting.
unsigned muteKind() {
    return ZelG::sounds->mute ? ZelSysButton::SOUND_OFF : ZelSysButton::SOUND_ON;
}

unsigned debugDrawKind() {
    return ZelG::debugDrawer ? ZelSysButton::DEBUGDRAW_ON : ZelSysButton::DEBUGDRAW_OFF;
}

}  // namespace

ZelDebugger::~ZelDebugger() {
    // The layer is no child of this sprite, so it has to be taken off the classic stage
    // separately. It is null if `build` never ran.
    if (_layer) _layer->removeFromParent();
}

void ZelDebugger::build() {
    // A second call changes nothing, which keeps the windows and listeners single.
    if (_layer) return;
    _layer = std::make_shared<platform::classic::Sprite>();
    buildButtonRow();
    console = std::make_shared<ZelConsole>(_layer, kMargin, kConsoleTop);
    perfomance = std::make_shared<ZelPerfomance>(_layer, kMargin, kLowerWindowsTop);
    monitor = std::make_shared<ZelMonitor>(_layer, kMonitorLeft, kLowerWindowsTop);
    _windows = {{console}, {perfomance}, {monitor}};
    perfomance->start();
    // Needs the console and the monitor to exist, since the hooks take weak pointers to them.
    fillHooks();

    platform::gpu::Stage& gpuStage = platform::gpu::Display::current().stage();
    ZelG::stage = std::static_pointer_cast<platform::gpu::Stage>(gpuStage.shared_from_this());
    // Registered as weak, the listeners are kept alive by these members, so they end with the
    // overlay whose `this` they capture.
    _frameListener = [this] { update(); };
    gpuStage.addEventListener(platform::gpu::EnterFrameEvent::kEnterFrame, _frameListener, {.weak = true});
    _keyListener = [this](KeyboardEvent& event) { onKeyDown(event); };
    // The highest priority brings keys here ahead of listeners with a lower one, which `onKeyDown`
    // needs to hold them back from the game.
    platform::Application::current().addEventListener(
        KeyboardEvent::kKeyDown, _keyListener, {.priority = std::numeric_limits<int>::max(), .weak = true});
    enable = true;
}

void ZelDebugger::show() {
    const auto gpuStage = ZelG::stage.lock();
    if (!enable || visible() || !_layer || !gpuStage) return;
    lendSystemPointer(true);
    // `shared_from_this` requires that a shared pointer owns the overlay.
    gpuStage->addChild(std::static_pointer_cast<Sprite>(shared_from_this()));
    ZelG::nativeStage->addChild(_layer);
    setVisible(true);
    for (const Window& entry : _windows) {
        if (entry.opensAtShow) entry.window->show();
    }
}

void ZelDebugger::hide() {
    // A second `hide` in a row would find the windows closed and record them all as not to be
    // reopened.
    if (!visible()) return;
    lendSystemPointer(false);
    _layer->removeFromParent();
    setVisible(false);
    for (Window& entry : _windows) {
        // Recorded before the window is hidden, as afterwards it would read false. Hiding the
        // windows matters even with the layer gone: a console that still counted as visible would
        // go on taking the keys.
        entry.opensAtShow = entry.window->visible();
        entry.window->hide();
    }
    removeFromParent();
}

void ZelDebugger::update() {
    if (!enable || !_layer) return;
    // Runs also while the overlay is hidden; only `enable` and a finished `build` are required.
    perfomance->update();
    if (console->visible()) console->update();
}

void ZelDebugger::addSeparator() {
    _currentPosition -= kSeparatorWidth;
}

void ZelDebugger::onMuteClick(ZelSysButton& button) {
    ZelG::sounds->mute = !ZelG::sounds->mute;
    button.setKind(muteKind());
}

void ZelDebugger::onDebugDrawClick(ZelSysButton& button) {
    // The pointer itself is the switch: null means off, and turning it on again makes a new
    // drawer.
    ZelG::debugDrawer = ZelG::debugDrawer ? nullptr : std::make_shared<ZelDrawer>();
    button.setKind(debugDrawKind());
}

void ZelDebugger::buildButtonRow() {
    _buttonRow = std::make_shared<platform::classic::Sprite>();
    _buttonRow->setPosition({kMargin, kMargin});
    _buttonRow->graphics().beginFill(ZelColor::BLACK, 0.9);
    _buttonRow->graphics().drawRect(0, 0, kRowWidth, kRowHeight);
    _buttonRow->graphics().endFill();
    _layer->addChild(_buttonRow);

    const auto title = std::make_shared<platform::classic::TextField>();
    title->setDefaultTextFormat(
        {.font = ZelWindow::FONT_NAME, .size = ZelWindow::FONT_SIZE, .color = 0xC7A863});
    title->setText(std::string(ZelG::LIB_NAME) + " " + std::to_string(ZelG::LIB_MAJOR_VERSION) + "." +
                   std::to_string(ZelG::LIB_MINOR_VERSION) + "." + std::to_string(ZelG::LIB_MAINTENANCE));
    title->setAutoSize(platform::classic::TextField::AutoSize::left);
    title->setSelectable(false);
    title->setX(2);
    _buttonRow->addChild(title);

    // Starts at the right edge and moves left, so the calls below list the buttons from right to
    // left.
    _currentPosition = kRowWidth;
    addButton(ZelSysButton::CLOSE, &ZelDebugger::onCloseClick);
    addSeparator();
    addButton(muteKind(), &ZelDebugger::onMuteClick);
    addButton(debugDrawKind(), &ZelDebugger::onDebugDrawClick);
    addSeparator();
    addButton(ZelSysButton::MONITOR, &ZelDebugger::onMonitorClick);
    addButton(ZelSysButton::PERFOMANCE, &ZelDebugger::onPerfomanceClick);
    addButton(ZelSysButton::CONSOLE, &ZelDebugger::onConsoleClick);
}

void ZelDebugger::addButton(unsigned kind, void (ZelDebugger::*handler)(ZelSysButton&)) {
    const auto button = std::make_shared<ZelSysButton>(kind);
    // Moves before placing, so the first button lies wholly inside the row, with 2 pixels to its
    // right.
    _currentPosition -= kButtonPitch;
    button->setX(_currentPosition);
    button->setY((kRowHeight - ZelSysButton::kSize) / 2.0);
    // The handler is bound to this overlay and gets the clicked button as its argument, which lets
    // it change the icon.
    button->onClick = std::bind_front(handler, this);
    _buttonRow->addChild(button);
}

// A member pointer carries no default arguments, so the hooks take the full parameter list, the
// level of `log` included.
void ZelDebugger::fillHooks() const {
    ZelG::log = hookTo(console, &ZelConsole::log);
    ZelG::registerCommand = hookTo(console, &ZelConsole::registerCommand);
    ZelG::registerCommandWithArgs = hookTo(console, &ZelConsole::registerCommandWithArgs);
    ZelG::unregisterCommand = hookTo(console, &ZelConsole::unregisterCommand);
    ZelG::watchValue = hookTo(monitor, &ZelMonitor::watchValue);
    ZelG::unwatchValue = hookTo(monitor, &ZelMonitor::unwatchValue);
    ZelG::beginWatch = hookTo(monitor, &ZelMonitor::beginWatch);
    ZelG::endWatch = hookTo(monitor, &ZelMonitor::endWatch);
}

// Escape is also the Back key, so closing the console would otherwise leave the screen, or the app.
void ZelDebugger::onKeyDown(KeyboardEvent& event) const {
    // Visibility is read before the key is handled, so the Escape that closes the console is held
    // back too. The key that opens it is not.
    if (console->visible()) {
        event.preventDefault();
        event.stopPropagation();
    }
    // Called even while the console is hidden, so that the toggle key is recognised.
    console->keyDownHandler(event);
}

}  // namespace zelkova
