/*
 * Lays out one cup per achievement family at a fixed place with a caption beside it, and has the
 * lids reveal the page once they all stand.
 */
#include "game/screens/AchievementsMenuScreen.h"

#include <array>
#include <string>
#include <utility>

#include "game/achievements/AchManager.h"

namespace game {
namespace {

constexpr double kMenuButtonY = 438;

constexpr std::array<std::pair<const char*, Point>, 5> kCups{{
    {AchManager::kStars, {112, 213}},
    {AchManager::kBeetles, {370, 330}},
    {AchManager::kClouds, {112, 330}},
    {AchManager::kLevels, {370, 213}},
    {AchManager::kCollectAll, {240, 100}},
}};

constexpr int kCaptionSize = 16;
/// In pixels, on any screen.
constexpr platform::Size kCaptionBox{150, 50};
constexpr double kCaptionInset = 5;

}  // namespace

AchievementsMenuScreen::AchievementsMenuScreen() : SubMenuScreen(kMenuButtonY) {
    for (const auto& [family, position] : kCups) addCup(family, position);
    ScreenFade::reveal();
}

void AchievementsMenuScreen::addCup(const std::string& family, Point position) {
    // A family for which no information comes back is shown with a default CupInfo.
    const AchManager::CupInfo info = AchManager::getCupInfo(family).value_or(AchManager::CupInfo{});
    const auto cup = own(scene::addActor("mc_Cup" + std::to_string(info.cup), tag::kMenuItem, position));

    // The shown size is in pixels, so half of it is divided by the scale before it joins design
    // units: a cup 100 pixels wide at x 112 and scale 2 gives 112 + 25 - 5 = 132.
    const double x = position.x + scene::shownPixelSize(*cup).x / 2 / ZelG::scale - kCaptionInset;
    const auto caption =
        own(scene::makeLabel(info.caption, kCaptionSize, kBlack, tag::kMenuCaption, {x, position.y}));
    caption->setSize(kCaptionBox.width, kCaptionBox.height);
}

}  // namespace game
