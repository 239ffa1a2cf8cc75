#pragma once

#include "game/screens/SubMenuScreen.h"

namespace game {

/// The credits page. It is seldom seen, so it is baked for each visit and freed after it.
class CreditsMenuScreen final : public SubMenuScreen {
public:
    CreditsMenuScreen();
};

}  // namespace game
