#include "game/PauseOverlay.h"

#include <cstdint>
#include <memory>

#include "game/Main.h"
#include "platform/classic/MovieClip.h"
#include "platform/classic/Stage.h"

namespace game {
namespace {

constexpr double kVeilAlpha = 0.5;
constexpr Point kBarSize{20, 80};
constexpr double kBarGap = 20;
constexpr double kBarAlpha = 0.7;
constexpr double kOutlineWidth = 2;
constexpr std::uint32_t kOutlineColor = RGB(180, 180, 180);

std::shared_ptr<ZelAnimation> bakePicture() {
    const auto clip = std::make_shared<platform::classic::MovieClip>();
    platform::classic::Graphics& graphics = clip->graphics();
    graphics.beginFill(kBlack, kVeilAlpha);
    graphics.drawRect(0, 0, scene::displaySize().x, scene::displaySize().y);
    graphics.endFill();

    const Point centre{scene::displayCentreX(), ZelG::heightHalf / ZelG::scale};
    graphics.lineStyle(kOutlineWidth, kOutlineColor);
    for (const double left : {centre.x - kBarGap / 2 - kBarSize.x, centre.x + kBarGap / 2}) {
        graphics.beginFill(kBlack, kBarAlpha);
        graphics.drawRect(left, centre.y - kBarSize.y / 2, kBarSize.x, kBarSize.y);
        graphics.endFill();
    }
    return scene::bake(*clip);
}

}  // namespace

PauseOverlay::PauseOverlay() : _fader(std::make_shared<ZelActor>()) {
    _fader->addAnimation(bakePicture());
    _fader->isNeedShift = false;
    _fader->tag = tag::kPauseOverlay;
    stayOnTop();
    Main::_stage->addEventListener(platform::classic::Stage::kEnterFrame, _onStageFrame, {.weak = true});
}

// A paused game has no frames of its own, so nothing else would draw the overlay. And its lids move on: the
// screen that is built behind them empties the root group.
void PauseOverlay::stayOnTop() {
    if (_fader->parent != nullptr) return;
    ZelG::defGang->add(_fader);
    scene::sort();
    ZelG::defGang->draw(*ZelG::camera);
}

}  // namespace game
