#pragma once

#include <string>

#include "game/screens/PanelStyle.h"

namespace game {

/// The panel after the last level, with the totals of the whole game.
class GameCompleteStyle final : public PanelStyle {
public:
    GameCompleteStyle();

    void onMainMenuClick(ZelButton& button) override;

private:
    void addRow(const std::string& caption, const std::string& value, double drop);
};

}  // namespace game
