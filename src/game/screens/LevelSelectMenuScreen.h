#pragma once

#include <memory>
#include <vector>

#include "game/screens/SubMenuScreen.h"

namespace game {

/// The grid of levels, each with its number and its stars once it is unlocked.
class LevelSelectMenuScreen final : public SubMenuScreen {
public:
    LevelSelectMenuScreen();

private:
    void addLevel(int level);
    void onButtonClick(ZelButton& button);

    std::vector<std::shared_ptr<ZelButton>> _buttons;
};

}  // namespace game
