/*
 * Gives a screen its toggles and its way out. Leaving stores a target in the shared StateManager,
 * hooks a listener to the lids and closes them; when they are shut, the listener destroys this
 * screen and opens the target.
 */
#include "game/screens/BasicScreen.h"

#include <memory>
#include <string>

#include "game/FrameRateGovernor.h"
#include "game/SoundSwitches.h"

namespace game {
namespace {

constexpr double kMusicToggleX = 543;
constexpr double kSoundToggleX = 606;

void onMusicControlClick(ZelButton& /*button*/) {
    SoundSwitches::toggleMusic();
}

void onSoundControlClick(ZelButton& /*button*/) {
    SoundSwitches::toggleSound();
}

/// A toggle that is selected shows that its switch is off. Each press switches it, and the toggle flips its
/// picture once at the end of that press, so the two stay in step.
std::shared_ptr<ZelButton> addToggle(const std::string& face, Point position, bool isOn) {
    auto toggle = scene::makeButton(face, tag::kControl, {position.x + scene::edgeShift(), position.y});
    toggle->setToggle(true);
    toggle->setSelected(!isOn);
    return ZelG::defGang->add(toggle);
}

}  // namespace

void BasicScreen::Destroy() {
    if (_background) _background->Destroy();
    // Emptying the optional makes a second Destroy, or a late Update, pass over the backdrop.
    _background.reset();
    scene::discard(_btnMusicContol);
    scene::discard(_btnSoundContol);
}

void BasicScreen::Update() {
    if (_background) _background->Update();
}

// The base constructor runs this, so the toggles exist before a subclass adds its content. A
// screen that rebuilds itself must call Destroy first and then this again.
void BasicScreen::init() {
    _btnMusicContol =
        addToggle("mc_MusicOnButton", {kMusicToggleX, kControlsY}, SoundSwitches::isMusicChosen());
    _btnMusicContol->eventDown.add(onMusicControlClick);
    _btnSoundContol =
        addToggle("mc_SoundOnButton", {kSoundToggleX, kControlsY}, SoundSwitches::isSoundChosen());
    _btnSoundContol->eventDown.add(onSoundControlClick);
    FrameRateGovernor::restart();
}

void BasicScreen::prepareToLeave(StateManager::Target target) {
    StateManager::targetState = target;
    ScreenFade::setStyle(std::make_shared<BasicStyle>());
    ScreenFade::Refresh(ScreenFade::OPEN_EYE);
    ScreenFade::eventComplete.add(this, &BasicScreen::onEyeComplete);
}

void BasicScreen::leaveFor(StateManager::Target target) {
    prepareToLeave(target);
    ScreenFade::BeginCloseEye();
}

void BasicScreen::cancelLeaving() {
    StateManager::targetState.reset();
    ScreenFade::eventComplete.remove(this, &BasicScreen::onEyeComplete);
}

void BasicScreen::arrive(StateManager::Target target) {
    // The call is virtual, so a subclass's own teardown runs too, before the next screen is built.
    Destroy();
    StateManager::open(target);
}

void BasicScreen::onEyeComplete(ScreenFade::State state) {
    // Copied first, because cancelLeaving empties the shared target that arrive still needs.
    const std::optional<StateManager::Target> target = StateManager::targetState;
    if (state != ScreenFade::CLOSE_EYE || !target) return;
    // Unhooked before arriving, so that the lids' later movements do not come back to this screen.
    cancelLeaving();
    arrive(*target);
}

}  // namespace game
