#pragma once

#include <memory>
#include <optional>

#include "game/Scene.h"
#include "game/screens/Background.h"
#include "game/screens/ScreenFade.h"
#include "game/screens/StateManager.h"

namespace game {

/// A screen: its backdrop, its music and sound toggles, and its way out behind the closing lids. A subclass
/// builds its content and then has the lids reveal it.
class BasicScreen {
public:
    BasicScreen(const BasicScreen&) = delete;
    BasicScreen& operator=(const BasicScreen&) = delete;
    virtual ~BasicScreen() = default;

    /// Safe to call twice.
    virtual void Destroy();
    virtual void Update();
    /// Does what a press on the screen's own way out does.
    virtual void onBackButton() = 0;

protected:
    /// The y of the controls along the foot of every screen.
    static constexpr double kControlsY = 444;

    BasicScreen() { init(); }

    /// Makes the toggles.
    void init();

    /// Snaps the lids open and listens for their closing. A later call replaces the target.
    void prepareToLeave(StateManager::Target target);
    void leaveFor(StateManager::Target target);
    void cancelLeaving();
    /// The lids have closed: destroys this screen and builds the next.
    virtual void arrive(StateManager::Target target);

    std::optional<Background> _background;

private:
    void onEyeComplete(ScreenFade::State state);

    std::shared_ptr<ZelButton> _btnMusicContol;
    std::shared_ptr<ZelButton> _btnSoundContol;
};

}  // namespace game
