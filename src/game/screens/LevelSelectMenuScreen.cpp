/*
 * Lays out a tile for each level in rows of six and opens the lids over the grid. Each button
 * carries its level's index, counted from zero, and one shared handler turns that back into the
 * level to start. Only unlocked levels get a number and stars, and only they answer a press.
 */
#include "game/screens/LevelSelectMenuScreen.h"

#include <any>
#include <string>

#include "game/LevelManager.h"
#include "game/Sounds.h"

namespace game {
namespace {

constexpr int kColumns = 6;
constexpr Point kFirstTile{83, 80};
constexpr Point kTileSpacing{95, 68};
constexpr int kNumberSize = 20;

constexpr double kMenuButtonY = 438;
/// The Menu button lies its own width and these design units to the left of the middle.
constexpr double kMenuButtonInset = 70;

}  // namespace

LevelSelectMenuScreen::LevelSelectMenuScreen() : SubMenuScreen(kMenuButtonY) {
    for (int level = 1; level <= LevelManager::totalLevels; ++level) addLevel(level);

    // The button's width is in pixels, so the scale turns it into design units first.
    const double x = scene::displayCentreX() - btnMainMenu->width / ZelG::scale - kMenuButtonInset;
    scene::place(*btnMainMenu, {x, kMenuButtonY});
    ScreenFade::reveal();
}

void LevelSelectMenuScreen::addLevel(int level) {
    const LevelProperties& record = LevelManager::record(level);
    const int index = level - 1;
    const int row = index / kColumns;
    // Level 8 has index 7, so row 1 and column 1: x = 83 + 95 = 178, y = 80 + 68 = 148.
    const Point position{kFirstTile.x + index % kColumns * kTileSpacing.x,
                         kFirstTile.y + row * kTileSpacing.y};

    const std::string skin = record.unlocked ? "mc_LevelSkinOpen" : "mc_LevelSkinClose";
    const auto button = addButton(skin + std::to_string(LevelManager::worldOf(level)), position);
    button->userData = index;
    button->eventDown.add(this, &LevelSelectMenuScreen::onButtonClick);
    _buttons.push_back(button);
    if (!record.unlocked) return;

    own(scene::makeLabel(std::to_string(level), kNumberSize, kBlack, tag::kMenuCaption, position));
    if (record.starsCount > 0) {
        own(scene::addActor("mc_LevelSkinStar", tag::kMenuCaption, position))->gotoAndStop(record.starsCount);
    }
}

void LevelSelectMenuScreen::onButtonClick(ZelButton& button) {
    const int level = std::any_cast<int>(button.userData) + 1;
    if (!LevelManager::record(level).unlocked) return;

    // Every tile goes deaf, so no second level can be chosen while the lids close.
    for (const auto& tile : _buttons) tile->eventDown.clear();
    leaveFor({StateManager::GAME, level});
    sounds::startMusic(sounds::kGameMusic);
}

}  // namespace game
