#pragma once

#include <string>

#include "game/screens/SubMenuScreen.h"

namespace game {

/// One cup for each family of achievements, with what it takes to win the next.
class AchievementsMenuScreen final : public SubMenuScreen {
public:
    AchievementsMenuScreen();

private:
    void addCup(const std::string& family, Point position);
};

}  // namespace game
