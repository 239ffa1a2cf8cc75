/*
 * Builds the main menu and runs the ways out of it. A press on PLAY names the next screen and sets
 * a flag; when the monster's current animation ends, onEnd() switches it to "Victory". Update()
 * keeps the lick on the monster and closes the lids once the lick has run down. The achievements
 * and credits buttons leave without waiting for the monster. Until PLAY is pressed, onEnd() makes
 * the monster blink at random intervals.
 */
#include "game/screens/MainMenuScreen.h"

#include <array>
#include <cstddef>

#include "game/G.h"
#include "game/Lib.h"
#include "game/Sounds.h"
#include "platform/runtime/Runtime.h"
#include "qvgameapi/QVGameAPI.h"

namespace game {
namespace {

using qvgameapi::QVGameAPI;

struct Layout {
    Point play, achievements, moreGames, credits, quit, monster;
};

// The values follow the order of Layout's members, so reordering those would move the buttons.
constexpr Layout kPaidLayout{{119, 286}, {187, 298}, {119, 254}, {238, 403}, {238, 455}, {440, 366}};
constexpr Layout kFreeLayout{{415, 286}, {490, 300}, {411, 258}, {492, 407}, {486, 460}, {194, 235}};

constexpr Point kTitlePosition{109, 40};
constexpr std::array<Point, 2> kCloudPositions{{{419, 35}, {116, 100}}};
constexpr double kBillboardX = 70;
constexpr Point kAdvertPosition{205, 330};

/// After a blink "Basic" loops a few times undisturbed. Then the chance of the next grows with each loop.
constexpr int kLoopsWithoutBlink = 4;
constexpr int kMostLoopsPerBlink = 14;

const Layout& layout() {
    return G::isFreeVersion ? kFreeLayout : kPaidLayout;
}

bool hasAdverts() {
    return G::isFreeVersion && G::QVAPIEnabled;
}

void removeAdvert() {
    // The condition is the one under which addAdvert() shows an advert, so nothing is removed
    // where none was asked for.
    if (hasAdverts()) QVGameAPI::removeAd();
}

}  // namespace

MainMenuScreen::MainMenuScreen(int fadeSpeed) : MenuScreen(Background::kMainMenu) {
    for (std::size_t cloud = 0; _background && cloud < kCloudPositions.size(); ++cloud) {
        scene::place(*_background->clouds[cloud], kCloudPositions[cloud]);
    }
    if (G::isFreeVersion) addAdvert();
    addButtons();
    addMonster();
    own(scene::addActor("mc_mirelop", tag::kForeground, kTitlePosition));
    ScreenFade::reveal(fadeSpeed);
}

void MainMenuScreen::Destroy() {
    // The lick never went through own(), so MenuScreen::Destroy() does not destroy it.
    _lick->Destroy();
    MenuScreen::Destroy();
}

void MainMenuScreen::Update() {
    MenuScreen::Update();
    _lick->follow(*_monster);
    _lick->drip();
    // The lids wait for the lick, not for the end of "Victory", which onEnd() handles separately.
    if (_lick->hasRunDown()) {
        _lick->stop();
        ScreenFade::BeginCloseEye();
    }
}

void MainMenuScreen::onQuitClick(ZelButton& button) {
    button.eventDown.clear();
    QVGameAPI::requestQuit();
}

void MainMenuScreen::addAdvert() {
    // The billboard stands in the backdrop's scenery, so it is stretched as the backdrop is.
    const Point backdropScale = Lib::backdropScale();
    // With a backdrop scale of {1.5, 1.2} the stretch is 1.25, and the billboard stands at x =
    // 87.5.
    const double stretch = backdropScale.x / backdropScale.y;
    const auto billboard = own(scene::addActor("mc_Substrate", tag::kMenuItem, {kBillboardX * stretch, 0}));
    billboard->isNeedShift = false;
    billboard->scaleX = stretch;

    if (hasAdverts()) QVGameAPI::showAd(kAdvertPosition.x, kAdvertPosition.y);
}

void MainMenuScreen::addButtons() {
    const auto add = [this](const char* face, Point position, void (MainMenuScreen::*onPress)(ZelButton&)) {
        auto button = addButton(face, position);
        button->eventDown.add(this, onPress);
        return button;
    };
    add("mc_PlayButtonMenu", layout().play, &MainMenuScreen::onPlayClick);
    add("mc_AchievementsButtonMenu", layout().achievements, &MainMenuScreen::onAchClick);
    add("mc_MoreGamesButtonMenu", layout().moreGames, &MainMenuScreen::onMoreGamesClick);
    add("mc_CreditsButtonMenu", layout().credits, &MainMenuScreen::onCreditsClick);
    btnQuit = add("mc_QuitButtonMenu", layout().quit, &MainMenuScreen::onQuitClick);
}

void MainMenuScreen::addMonster() {
    _monster = own(scene::addActor(tag::kForeground, layout().monster));
    _monster->addAnimationFromCache("mc_TargetCollect", "Victory");
    _monster->addAnimationFromCache("mc_Target_Menu", "Basic");
    _monster->addAnimationFromCache("mc_Target_MenuBlinking", "Blink");
    _monster->eventComplete.add(this, &MainMenuScreen::onEnd);
    _monster->play();
    _lick = std::make_unique<Lick>(layout().monster, tag::kMenuTongue);
}

void MainMenuScreen::onPlayClick(ZelButton& button) {
    button.eventDown.clear();
    prepareToLeave({StateManager::LEVEL_SELECT_MENU});
    // Read by onEnd() when the running animation ends, so the monster is not cut off halfway
    // through a loop or a blink.
    _changeToVictory = true;
}

void MainMenuScreen::onAchClick(ZelButton& button) {
    button.eventDown.clear();
    leaveFor({StateManager::ACHIEVEMENTS_MENU});
    removeAdvert();
}

void MainMenuScreen::onCreditsClick(ZelButton& button) {
    button.eventDown.clear();
    leaveFor({StateManager::ABOUT_MENU});
    removeAdvert();
}

// The menu stays, so the listener is kept and the button can be pressed again.
void MainMenuScreen::onMoreGamesClick(ZelButton& /*button*/) {
    QVGameAPI::showMoreGames();
}

void MainMenuScreen::onEnd(ZelActor& monster) {
    // Tested before the flag, which is still set by now and would otherwise start "Victory" over
    // again at its end.
    if (monster.currentAnimation() == "Victory") {
        monster.stop();
        removeAdvert();
    } else if (_changeToVictory) {
        monster.switchAnimation("Victory");
        sounds::play("Lick");
    } else if (monster.currentAnimation() == "Blink") {
        monster.switchAnimation("Basic");
        sounds::play("EyeSocket");
        _blinking = 0;
    } else {
        // The fifth loop to end finds _blinking at 4 and blinks with a chance of 1 in 10; the
        // thirteenth finds 12, which makes it 1 in 2. The fourteenth leaves a factor of 1, so any
        // random value below 1 brings the blink.
        if (_blinking >= kLoopsWithoutBlink && platform::random() * (kMostLoopsPerBlink - _blinking) < 1) {
            monster.switchAnimation("Blink");
        }
        ++_blinking;
    }
}

}  // namespace game
