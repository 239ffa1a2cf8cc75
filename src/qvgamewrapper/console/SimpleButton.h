#pragma once

#include <memory>

#include "platform/classic/Sprite.h"
#include "qvgamewrapper/Classic.h"
#include "qvgamewrapper/ui/ICommand.h"

namespace qvgamewrapper {

/// A glossy green button that shows a command's label and runs the command when it is clicked.
class SimpleButton final : public classic::Sprite {
public:
    explicit SimpleButton(std::shared_ptr<ICommand> command);

private:
    void drawFace(double width, double height, double cornerSize);
};

}  // namespace qvgamewrapper
