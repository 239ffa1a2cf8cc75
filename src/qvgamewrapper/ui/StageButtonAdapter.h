#pragma once

#include <memory>

#include "qvgamewrapper/Classic.h"
#include "qvgamewrapper/ui/ICommand.h"

namespace qvgamewrapper {

/// Makes a sprite that was placed in a loaded module run a command when it is clicked.
struct StageButtonAdapter {
    /// A sprite that already listens for clicks keeps its behaviour, and the command is dropped.
    static void bind(classic::Sprite& button, std::shared_ptr<ICommand> command);
};

}  // namespace qvgamewrapper
