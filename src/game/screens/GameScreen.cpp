/*
 * Runs a level from its build to its exit. CreateLevel tears down what stood before, loads the
 * objects, and only then makes the rules and the controls that depend on them. Each Update lets
 * the rules judge the touches, steps the physics, updates the objects, and last asks the rules
 * whether the attempt is due to restart or complete. Buttons and the Back key mostly leave a
 * request with the rules or start closing the lids; the rebuild or the change of screen follows in
 * arrive.
 */
#include "game/screens/GameScreen.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>

#include "game/G.h"
#include "game/LevelManager.h"
#include "game/Score.h"
#include "game/Sounds.h"
#include "game/Units.h"
#include "game/achievements/AchManager.h"
#include "game/objects/Box.h"
#include "game/objects/EyeHero.h"
#include "game/objects/RopeCatcher.h"
#include "game/objects/Water.h"
#include "game/screens/GameCompleteStyle.h"
#include "game/screens/GameMenuStyle.h"
#include "game/tracker/DemoRecorder.h"
#include "qvgameapi/QVGameAPI.h"
#include "zelkova/ZelKeyboard.h"
#include "zelkova/Zelkova.h"

namespace game {
namespace {

constexpr std::array kWorldBackdrops{Background::kMeadow, Background::kCave, Background::kSky};

constexpr double kReplayButtonX = 33;
constexpr double kLevelSelectButtonX = 96;
constexpr Point kSkipButtonPosition{613, 25};
constexpr double kLevelLabelY = 25;
constexpr int kLevelLabelSize = 16;

constexpr int kRestartsBeforeSkip = 3;
constexpr double kSkipBlinkPerFrame = 0.05;
constexpr int kLevelsPerAdvert = 3;

/// The world runs at twice the speed of real time.
constexpr double kWorldSecondsPerSecond = 2;
/// These levels turn on fine timing, so on a slow device they slow down and keep their step.
constexpr std::array kFixedStepLevels{15, 16, 20, 27, 28, 29, 30};

/// The rate for which the step is sized: the nearest of 30, 25 and 20 that is not below the measured one.
int steppedFrameRate(int level) {
    // At 22 measured frames the result is 25; at 20 or fewer it is 20, the lowest. A listed level
    // gets kFrameRate whatever was measured.
    const int measured = zelkova::Zelkova::FPS;
    if (measured > 25 || std::ranges::count(kFixedStepLevels, level) > 0) return kFrameRate;
    return measured > 20 ? 25 : 20;
}

}  // namespace

GameScreen::GameScreen(int level) : _currLevel(level) {
    sounds::stop(sounds::kMenuMusic);
    CreateLevel(level);
    ScreenFade::reveal();
}

void GameScreen::CreateLevel(int level) {
    DemoRecorder::BeginLevel(level);
    DemoRecorder::tracker.beginLevel(level, 0, "");
    // The old level has to go before init, which makes new toggles in the members that this
    // empties.
    DestroyLevel();
    scene::clear();

    _currLevel = level;
    _currTime = 0;
    _pick.restart();
    // While this is false the attempt's clock stands at zero and the replay button does nothing.
    G::isBeginingLevel = false;

    init();
    createBackground();
    LevelManager::LoadLevel(level);
    fillWater();
    // The rules look up the eye and the monster when they are constructed, so the level must be
    // loaded by now.
    _rules = std::make_unique<LevelRules>(level);
    createControls();
    scene::sort();
}

void GameScreen::DestroyLevel() {
    // The rules go first: they keep plain pointers to the eye and the monster, and their
    // destructor takes its listeners off the monster, which must still exist then.
    _rules.reset();
    BasicScreen::Destroy();
    if (_flash) _flash->destroy();
    scene::discard(_levelNumberLabel);
    scene::discard(_btnSkipLevel);
    scene::discard(_btnReplay);
    scene::discard(btnLevelSelect);

    for (const auto& object : G::objects) object->Destroy();
    G::objects.clear();
    G::woodBalks.clear();
}

void GameScreen::Destroy() {
    BasicScreen::Destroy();
    scene::clear();
}

void GameScreen::Update() {
    if (!started()) return;
    BasicScreen::Update();
    inputUpdate();
    if (G::isBeginingLevel) _currTime += ZelG::elapsed / ZelG::timeScale;
    blinkSkipButton();

    // The rules run before the step, so the touches they judge are those of the previous frame's
    // step.
    _rules->apply();
    // Hiding the button also disables it, since its handler ignores presses while it is invisible.
    // A won or failed attempt can thus no longer be skipped.
    if (_rules->isDecided()) _btnSkipLevel->setVisible(false);
    stepPhysics();
    if (!_rules->isForfeit()) _pick.update();

    for (const auto& object : G::objects) object->Update();
    AchManager::Update();
    _rules->drip();
    // This comes last because a restart empties G::objects and replaces the rules, which would
    // pull both from under the calls above.
    endAttemptIfDue();
}

void GameScreen::onBackButton() {
    // With no style, or one that is not a panel, the cast gives null and the key acts as the level
    // select button.
    if (auto* panel = dynamic_cast<PanelStyle*>(ScreenFade::style())) {
        panel->onMainMenuClick(*panel->btnMainMenu);
    } else {
        onLevelSelectClick(*btnLevelSelect);
    }
}

void GameScreen::onLevelSelectClick(ZelButton& button) {
    // The Back key comes this way, also while the lids close: once the level is being left, it would only
    // snap them open again and take the next pop-up with it.
    if (_rules && _rules->isLeaving()) return;
    button.eventDown.clear();
    // Takes away the backdrop, the toggles and the scene's content. The rules and the level's
    // objects stay until arrive calls DestroyLevel.
    Destroy();
    leaveForLevelSelect();
}

void GameScreen::createBackground() {
    // `at` throws if the level's world has no entry among the three backdrops.
    const std::string backdrop = kWorldBackdrops.at(LevelManager::worldOf(_currLevel));
    for (const auto& cloud : _background.emplace(backdrop).clouds) {
        cloud->setVisible(backdrop != Background::kCave);
    }
}

void GameScreen::fillWater() {
    Water* water = G::first<Water>();
    if (water == nullptr) return;

    const auto setAfloat = [&](const BasicObject& object) { water->AddBody(*object.physicsBody); };
    G::forEach<EyeHero>(setAfloat);
    G::forEach<Box>(setAfloat);
    G::forEach<RopeCatcher>([&](const RopeCatcher& spider) {
        // y grows downwards, so a larger y than the water's offset lies below its surface.
        const bool isSubmerged = spider.physicsBody->GetPosition().y > water->offset;
        if (isSubmerged) spider.graphicsBody->switchAnimation("Underwater");
    });
}

void GameScreen::createControls() {
    // Controls on the left subtract the shift and those on the right add it, to follow the edges
    // of a wide display: with a shift of 40, replay moves from 33 to -7 and skip from 613 to 653.
    const double shift = scene::edgeShift();
    const auto add = [this](const char* face, Point position, void (GameScreen::*onPress)(ZelButton&)) {
        auto button = ZelG::defGang->add(scene::makeButton(face, tag::kControl, position));
        button->eventDown.add(this, onPress);
        return button;
    };
    _btnReplay = add("mc_ReplayButton", {kReplayButtonX - shift, kControlsY}, &GameScreen::onReplayClick);
    btnLevelSelect = add("mc_LevelSelectButton", {kLevelSelectButtonX - shift, kControlsY},
                         &GameScreen::onLevelSelectClick);
    _btnSkipLevel = add("mc_NextButton", {kSkipButtonPosition.x + shift, kSkipButtonPosition.y},
                        &GameScreen::onSkipLevelClick);
    // Replay raises the counter before it rebuilds the level, so the third restart already shows
    // the button. The last level never does, as there is no next one to unlock.
    _btnSkipLevel->setVisible(_restartsCounter >= kRestartsBeforeSkip &&
                              _currLevel < LevelManager::totalLevels);

    _levelNumberLabel = ZelG::defGang->add(
        scene::makeLabel("Level " + std::to_string(_currLevel), kLevelLabelSize, kWhite, scene::nextTag()));
    const double labelX = kDesignWidth - _levelNumberLabel->width / 4 / ZelG::scale + shift;
    scene::place(*_levelNumberLabel, {labelX, kLevelLabelY});
}

void GameScreen::inputUpdate() {
    // Escape is the Back key as well, which has then started the leaving already.
    if (ZelG::keys->isPressed("ESC") && !_rules->isLeaving()) leaveForLevelSelect();
}

void GameScreen::blinkSkipButton() {
    if (!_btnSkipLevel->Visible()) return;
    // The number gives way because the button blinks in the same upper right corner.
    _levelNumberLabel->setVisible(false);

    const double alpha = _btnSkipLevel->alpha();
    // The direction changes only at the two ends and is kept in between: from 1 the button fades
    // by 0.05 a frame down to 0, then rises again.
    if (alpha >= 1 || alpha <= 0) _isSkipFading = alpha >= 1;
    _btnSkipLevel->setAlpha(alpha + (_isSkipFading ? -kSkipBlinkPerFrame : kSkipBlinkPerFrame));
}

void GameScreen::stepPhysics() const {
    // At a rate of 25 the step is 2 / 25 = 0.08 seconds of world time, and at 20 it is 0.1.
    PhysicsSystem::step(static_cast<float>(kWorldSecondsPerSecond / steppedFrameRate(_currLevel)));
}

void GameScreen::endAttemptIfDue() {
    // While an achievement's pop-up is showing, neither a restart nor a completion goes ahead; the
    // rules are asked again next frame.
    if (AchManager::isShowingAch()) return;
    switch (_rules->due()) {
        case LevelRules::Due::restart: Replay(); break;
        case LevelRules::Due::completion: completeLevel(); break;
        case LevelRules::Due::nothing: break;
    }
}

void GameScreen::Replay() {
    ++_restartsCounter;
    ++G::totalDeaths;
    CreateLevel(_currLevel);
    // The flash is made after the rebuild, because DestroyLevel destroys the previous flash and
    // CreateLevel clears the scene.
    _flash.emplace();
}

bool GameScreen::completeLevel() {
    if (!_rules) return false;
    sounds::play("LevelComplete");
    if (G::isFreeVersion && _currLevel % kLevelsPerAdvert == 0) {
        qvgameapi::QVGameAPI::show3rdPartyAd("end level screen");
    }

    const int stars = _rules->currStars();
    const int score = Score::ofAttempt(stars, _currTime);
    LevelProperties& record = LevelManager::record(_currLevel);
    // Stars and score are kept as separate bests: a record of 2 stars and 900 points, followed by
    // 3 stars and 800, becomes 3 stars and 900.
    record.starsCount = std::max(record.starsCount, stars);
    record.score = std::max(record.score, score);
    DemoRecorder::tracker.endLevel(record.starsCount, "");

    if (_currLevel < LevelManager::totalLevels) {
        // The increment comes first, so from here on _currLevel is the next level, which is also
        // the number the panel expects. Saving follows the unlocking so that it is included.
        LevelManager::record(++_currLevel).unlocked = true;
        LevelManager::saveLevelsInfoToCookie();
        showPanel(std::make_shared<GameMenuStyle>(_currLevel, stars, score));
    } else {
        LevelManager::saveLevelsInfoToCookie();
        Score::SubmitAndShow();
        showPanel(std::make_shared<GameCompleteStyle>());
        sounds::stop(sounds::kGameMusic);
    }
    return true;
}

void GameScreen::showPanel(std::shared_ptr<BasicStyle> panel) {
    // Were an exit still pending, its listener would take the closing of the lids for its own and
    // leave the screen instead of showing the panel.
    cancelLeaving();
    scene::clear();
    ScreenFade::setStyle(std::move(panel));
    ScreenFade::Refresh(ScreenFade::OPEN_EYE);
    ScreenFade::BeginCloseEye();
}

void GameScreen::onReplayClick(ZelButton& /*button*/) {
    // This only files a request, and just once play has begun; the restart itself happens at the
    // end of a frame.
    if (G::isBeginingLevel) _rules->askToRestart();
}

void GameScreen::onSkipLevelClick(ZelButton& button) {
    // A hidden button still hears presses.
    if (!button.Visible()) return;
    AchManager::DestroyCurrAchImmediatly();

    // A forfeited attempt can no longer complete or earn achievements through the rules while the
    // lids close, so the tier for the skipped level is granted directly below, before _currLevel
    // moves on.
    _rules->forfeit();
    _restartsCounter = 0;
    AchManager::grantTiers(AchManager::kLevels, _currLevel);
    LevelManager::record(++_currLevel).unlocked = true;
    LevelManager::saveLevelsInfoToCookie();

    scene::clear();
    // This target keeps the same screen: arrive rebuilds it with _currLevel, which is already the
    // next level.
    leaveFor({StateManager::CHANGE_LEVEL});
}

void GameScreen::leaveForLevelSelect() {
    if (_rules) _rules->leave();
    AchManager::DestroyCurrAchImmediatly();
    scene::clear();
    leaveFor({StateManager::LEVEL_SELECT_MENU});
}

void GameScreen::arrive(StateManager::Target target) {
    if (target.code == StateManager::CHANGE_LEVEL) {
        CreateLevel(_currLevel);
        ScreenFade::reveal();
    } else {
        // Needed before the base class takes over, because this class's Destroy leaves the rules
        // and the level's objects in place.
        DestroyLevel();
        BasicScreen::arrive(target);
        sounds::returnToMenuMusic();
    }
}

}  // namespace game
