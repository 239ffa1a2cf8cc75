#pragma once

#include <memory>
#include <string>
#include <utility>

#include "qvgamewrapper/controllers/AppController.h"

namespace qvgamewrapper {

/// Single-game mode: it loads the one game at once, and the app ends with it.
class SingleAppController final : public AppController {
public:
    SingleAppController(classic::Stage& stage, Startup& startup) : AppController(stage, startup) {
        loadGame(std::string(GameWrapper::GAME_URL));
    }

private:
    void onGameQuit() override {
        quitGame();
        quitApp();
    }
};

}  // namespace qvgamewrapper
