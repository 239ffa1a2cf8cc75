/*
 * Loads the game at a path fixed when the command is built, then hides the picker.
 */
#pragma once

#include <string>
#include <utility>

#include "qvgamewrapper/controllers/MultiAppController.h"
#include "qvgamewrapper/ui/ICommand.h"

namespace qvgamewrapper {

/// The command behind a picker's game button.
class StartGameCommand final : public ICommand {
public:
    // The controller is held by reference and must outlive the command; the path is the command's
    // own copy.
    StartGameCommand(MultiAppController& controller, std::string gameURL)
        : _controller(controller), _gameURL(std::move(gameURL)) {}

    std::string getLabel() const override { return "StartGameCommand: " + _gameURL; }
    void execute() override {
        _controller.loadGame(_gameURL);
        _controller.hidePicker();
    }

private:
    MultiAppController& _controller;
    std::string _gameURL;
};

}  // namespace qvgamewrapper
