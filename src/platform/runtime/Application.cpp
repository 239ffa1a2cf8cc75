#include "platform/runtime/Application.h"

#include <chrono>

#include "platform/classic/Stage.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Screen.h"
#include "platform/runtime/Signals.h"

namespace platform {
namespace {

constexpr const char* kWindowTitle = "Mirelop";
constexpr std::uint32_t kBlack = 0x000000;
constexpr Duration kBackgroundRest = std::chrono::milliseconds(150);
constexpr Duration kForever = std::chrono::years(100);

}  // namespace

Application& Application::current() {
    return Runtime::current().facility<Application>();
}

Application::Application()
    : _screen(std::make_unique<Screen>(*this, Runtime::current().options().screenSize, kBlack)),
      _pacer(Duration(0)) {
    const RuntimeOptions& options = Runtime::current().options();
    const Clock& clock = Runtime::current().loop().clock();
    stage().input().setFollowsHover(options.pointer == RuntimeOptions::Pointer::mouse);
    if (!clock.isVirtual()) {
        _screen->openWindow(options.isFullScreen ? Window::Kind::fullScreen : Window::Kind::resizable,
                            kWindowTitle);
        _screen->setSize(_screen->window()->pixelSize());
    }
    _pacer = FramePacer(clock.now());
    scheduleFrame();
}

Application::~Application() = default;

classic::Stage& Application::stage() const {
    return _screen->stage();
}

DeviceInput& Application::input() const {
    return _screen->input();
}

void Application::exit() {
    Runtime::current().loop().quit(0);
}

Size Application::fullScreenSize() const {
    return _screen->size();
}

void Application::setWindowSize(Size size) {
    if (!isUsableScreenSize(size) || Runtime::current().options().isFullScreen) return;
    Window* window = _screen->window();
    _screen->setSize(window != nullptr ? window->resize(size) : size);
}

void Application::setKeepsAwake(bool keepsAwake) {
    _keepsAwake = keepsAwake;
    if (Window* window = _screen->window()) window->setKeepsAwake(keepsAwake);
}

void Application::setShowsSystemPointer(bool shows) {
    _screen->setShowsPointer(shows);
}

void Application::runFrames(int count) {
    const std::uint64_t last = _frameCount + count;
    Runtime::current().loop().runUntil([&] { return _frameCount >= last; }, kForever);
}

classic::Pixels Application::screenshot() {
    return _screen->capture();
}

void Application::scheduleFrame() {
    // In the background with nothing moving, waking up is all that a frame costs.
    if (!input().isActive() && _screen->isStill()) _pacer.rest(kBackgroundRest);
    Runtime::current().loop().schedule(_pacer.scheduleFrame(stage().frameRate()), _frameTask);
}

void Application::runFrame() {
    const EventLoop& loop = Runtime::current().loop();
    const Duration passedTime = _pacer.beginFrame(loop.clock().now());
    std::erase_if(_otherScreens, [](const auto& screen) { return screen.use_count() == 1; });

    if (Window* window = _screen->window()) window->pollEvents();
    if (takeCloseSignal()) input().close();
    if (loop.exitCode()) return;

    _screen->advance(passedTime);
    for (std::size_t i = 0, count = _otherScreens.size(); i < count; ++i)
        _otherScreens[i]->advance(passedTime);
    ++_frameCount;
    // After the frame's work, which may have set another rate.
    scheduleFrame();

    _screen->refresh();
    for (const auto& screen : _otherScreens) screen->refresh();
}

}  // namespace platform
