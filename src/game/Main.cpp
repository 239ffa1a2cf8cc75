/*
 * Brings the game up in stages. Entering the module sets a root, whose arrival on the stage
 * triggers the start; that publishes the stage and edition, opens the host API, fits the design,
 * puts up the cover and creates the GPU display. When the display reports its root, the display is
 * started first and the game's root after it.
 */
#include "game/Main.h"

#include <memory>
#include <string>
#include <utility>

#include "game/G.h"
#include "game/Game.h"
#include "game/InitZel.h"
#include "game/LoadingCover.h"
#include "game/Units.h"
#include "platform/classic/Stage.h"
#include "platform/gpu/Display.h"
#include "platform/gpu/Fit.h"
#include "platform/modules/ModuleContext.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/SystemFacts.h"
#include "qvgameapi/QVGameAPI.h"

namespace game {
namespace {

using platform::Rect;
using platform::gpu::Display;
using qvgameapi::QVGameAPI;

/// The design's shape at the smallest size to which a pixel-perfect fit may bring it.
constexpr Rect kDesignShape{0, 0, 320, 240};

/// The full width of the screen, and the height of the design fitted into it. Sets the letterbox margin.
Rect fitDesign() {
    const platform::Size size = platform::Application::current().fullScreenSize();
    const Rect screen{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
    const bool isIos = platform::systemFacts().manufacturer.find("iOS") != std::string::npos;
    const Rect fitted = platform::gpu::fitShowAll(kDesignShape, screen, isIos);
    // The fraction is dropped, so a margin of 160.5 becomes 160 pixels. `scene::edgeShift` reads
    // this value.
    ZelG::shiftX = static_cast<int>(fitted.x);
    // Only the height comes from the fit. The margin is not cut off here but passed on through
    // `shiftX`.
    return {0, 0, screen.width, fitted.height};
}

}  // namespace

void Main::enter(platform::ModuleContext& context, Edition edition) {
    QVGameAPI::registerClass(context);
    context.setFrameRate(kFrameRate);
    context.setRoot(std::make_shared<Main>(edition));
}

Main::Main(Edition edition) : _edition(edition) {
    addEventListener(kAddedToStage, _onAddedToStage);
}

void Main::removeCover() {
    // Moving the pointer out empties `_cover` before the removal, so a second call finds null and
    // does nothing.
    if (const auto cover = std::move(_cover)) cover->removeFromParent();
}

void Main::start() {
    // Being put on the stage again must not start the game twice.
    removeEventListener(kAddedToStage, _onAddedToStage);
    _stage = stage();
    G::isFreeVersion = _edition == Edition::free;
    // The stage pointer and the cover are static and would outlast this object, so they are
    // cleared when the domain is released.
    platform::Domain::current().atRelease([] {
        removeCover();
        _stage = nullptr;
    });

    QVGameAPI::create(*_stage, G::isFreeVersion ? "com.quorvane.mirelopfree" : "com.quorvane.mirelop");
    QVGameAPI::addEventListener(qvgameapi::QVGameEvent::CONTAINER_READY, Game::onApiReady);

    const Rect viewport = fitDesign();
    _cover = std::make_shared<LoadingCover>(viewport);
    // The cover goes up before the display is created, so that the lids hide the wait for it.
    _stage->addChild(_cover);
    startDisplay(viewport);
}

void Main::startDisplay(const Rect& viewport) {
    _display = Display::create([] { return std::make_shared<InitZel>(); }, *_stage, viewport);
    // Captures a plain pointer, because a shared one held by the display's own listener would keep
    // the display alive for ever.
    _display->addEventListener(Display::kRootCreated, [display = _display.get()] {
        display->start();
        // The cast is to a reference, so a root of another type throws `std::bad_cast`.
        dynamic_cast<InitZel&>(*display->root()).start();
    });
}

}  // namespace game
