#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/classic/TextFormat.h"
#include "platform/runtime/UtilityWindow.h"
#include "qvgamewrapper/Classic.h"
#include "qvgamewrapper/ui/ICommand.h"

namespace qvgamewrapper {

/// The desktop's test console: the container's log, a status line and a row of command buttons, in a window
/// of their own. Where the run offers no second window, the log collects unseen.
class TestHarness {
public:
    static const classic::TextFormat INFO_FORMAT;
    static const classic::TextFormat ERROR_FORMAT;

    using Commands = std::vector<std::shared_ptr<ICommand>>;

    void createConsole(const Commands& commands);
    /// Any level but 0 is shown as an error. Only the last 500 lines are kept.
    void log(const std::string& message, int level = 0);

    std::shared_ptr<classic::TextField> txtConsole;
    std::shared_ptr<classic::Sprite> uiContainer;

private:
    void createLogText();
    void createControls(const Commands& commands);
    void dropOldestLines();

    std::unique_ptr<platform::UtilityWindow> _window;
};

}  // namespace qvgamewrapper
