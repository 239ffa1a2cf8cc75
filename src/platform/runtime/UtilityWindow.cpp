/*
 * Runs a second window on a screen of its own, which the constructor registers with the
 * application. activate() opens a window when the screen has none and otherwise shows the one it
 * has; hiding keeps the screen and its stage.
 */
#include "platform/runtime/UtilityWindow.h"

#include <cstdint>
#include <utility>

#include "platform/classic/Stage.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Screen.h"

namespace platform {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

}  // namespace

bool UtilityWindow::isSupported() {
    return Runtime::current().options().offersSecondWindow;
}

UtilityWindow::UtilityWindow(std::string title, Size size)
    : _title(std::move(title)), _screen(std::make_shared<Screen>(Application::current(), size, kWhite)) {
    stage().setScaleMode(classic::StageScaleMode::noScale);
    stage().setAlign(classic::StageAlign::topLeft);
    stage().input().setFollowsHover(true);
    Application::current().addScreen(_screen);
}

UtilityWindow::~UtilityWindow() {
    hide();
}

classic::Stage& UtilityWindow::stage() const {
    // Not to be called once the domain has been released, since _screen is null from then on.
    return _screen->stage();
}

void UtilityWindow::activate() {
    if (Window* window = _screen->window()) {
        window->setVisible(true);
    } else if (!Runtime::current().loop().clock().isVirtual()) {
        // Under a virtual clock this is skipped, and the screen stays without a window.
        _screen->openWindow(Window::Kind::utility, _title);
    }
}

// The window itself goes with the screen, at the next frame: its own input may be on the stack.
void UtilityWindow::hide() {
    if (_screen && _screen->window() != nullptr) _screen->window()->setVisible(false);
}

}  // namespace platform
