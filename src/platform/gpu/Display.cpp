/*
 * Runs a GPU stage as a layer of the application's screen, paired with a classic sprite that
 * overlays the same viewport. The root is made later, from the event loop; frames arrive through
 * `advance`, which moves the clock and runs delayed calls, and `draw`, which appends the quads.
 * Displays enter themselves in a list kept by the runtime, whose last entry is the current one.
 * Both the destructor and the domain's stop and release take a display off the screen and out of
 * that list.
 */
#include "platform/gpu/Display.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/classic/KeyboardEvent.h"
#include "platform/classic/MouseEvent.h"
#include "platform/classic/Stage.h"
#include "platform/gpu/Statistics.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Screen.h"

namespace platform::gpu {
namespace {

using classic::KeyboardEvent;
using classic::MouseEvent;
using Seconds = std::chrono::duration<double>;

struct Displays {
    // Plain pointers that keep nothing alive, so a display must take itself out before it goes.
    std::vector<Display*> inOrderOfMaking;
};

std::vector<Display*>& displays() {
    return Runtime::current().facility<Displays>().inOrderOfMaking;
}

// The listener is added weakly and returned for `_inputRelays` to hold, so it lasts no longer than
// the display it refers to.
template <class EventClass>
AnyListener relayInput(classic::Stage& nativeStage, EventType<EventClass> type, Display& display) {
    Listener<EventClass> relay = [&display](const EventClass& event) {
        if (display.isStarted()) display.stage().dispatchEvent(EventClass(event));
    };
    nativeStage.addEventListener(type, relay, {.weak = true});
    return relay;
}

}  // namespace

std::shared_ptr<Display> Display::create(RootMaker makeRoot, classic::Stage& nativeStage,
                                         const Rect& viewport) {
    std::shared_ptr<Display> display(new Display(nativeStage, viewport));
    // Holds the display weakly: if it is dropped before the loop gets here, no root is made.
    Runtime::current().loop().post([weak = std::weak_ptr(display), makeRoot = std::move(makeRoot)] {
        if (const auto held = weak.lock()) held->createRoot(makeRoot);
    });
    return display;
}

Display& Display::current() {
    if (displays().empty()) throw std::logic_error("There is no GPU display.");
    return *displays().back();
}

Display::Display(classic::Stage& nativeStage, const Rect& viewport)
    : _viewport(viewport),
      _stage(std::make_shared<Stage>()),
      _overlay(std::make_shared<classic::Sprite>()),
      _inputRelays{relayInput(nativeStage, KeyboardEvent::kKeyDown, *this),
                   relayInput(nativeStage, KeyboardEvent::kKeyUp, *this),
                   relayInput(nativeStage, MouseEvent::kMouseMove, *this)} {
    // The stage needs its size before `placeOverlay`, which divides by it.
    _stage->setStageWidth(viewport.width);
    _stage->setStageHeight(viewport.height);
    placeOverlay();
    nativeStage.addChild(_overlay);
    Application::current().screen().addLayer(*this);
    displays().push_back(this);
}

Display::~Display() {
    // Once the domain is gone all this has been done, and the run may be over.
    if (domain() == nullptr) return;
    leaveScreen();
    std::erase(displays(), this);
}

void Display::delayCall(Callback<void()> call, double seconds) {
    const Duration due = _time + std::chrono::round<Duration>(Seconds(seconds));
    // The upper bound puts a call behind those due at the same time, so they run in the order they
    // were asked for.
    const auto position = std::ranges::upper_bound(_delayedCalls, due, {}, &DelayedCall::due);
    _delayedCalls.insert(position, {due, std::move(call)});
}

void Display::setShowsStatistics(bool shows) {
    if (shows != showsStatistics()) _statistics = shows ? std::make_unique<Statistics>() : nullptr;
}

void Display::createRoot(const RootMaker& makeRoot) {
    _root = makeRoot();
    // At the bottom, beneath whatever was put on the stage before the root was made.
    _stage->addChildAt(_root, 0);
    dispatchEvent(Event(kRootCreated));
}

// Only those that were due as the frame began: a call that delays another by no time cannot hold it up.
void Display::runDueCalls() {
    const auto due = std::ranges::upper_bound(_delayedCalls, _time, {}, &DelayedCall::due);
    // Copied out and erased first, because a call may insert into `_delayedCalls` while it runs.
    const std::vector calls(_delayedCalls.begin(), due);
    _delayedCalls.erase(_delayedCalls.begin(), due);
    for (const DelayedCall& delayed : calls) delayed.call.deliver();
}

void Display::leaveScreen() {
    _overlay->removeFromParent();
    Application::current().screen().removeLayer(*this);
}

// With a viewport 400 wide at x = 100 and a stage 200 wide, the scale is 2 and stage x = 50 lands
// on 50 * 2 + 100 = 200.
Matrix Display::stageToNative() const {
    return Matrix::scaling(_viewport.width / _stage->stageWidth(), _viewport.height / _stage->stageHeight())
        .then(Matrix::translation(_viewport.x, _viewport.y));
}

void Display::placeOverlay() {
    const Matrix matrix = stageToNative();
    _overlay->setPosition({matrix.tx, matrix.ty});
    _overlay->setScaleX(matrix.a);
    _overlay->setScaleY(matrix.d);
}

void Display::advance(Duration passedTime) {
    if (!_isStarted) return;
    // A listener or a delayed call may let go of the last other reference to this display.
    const auto held = shared_from_this();
    // Repeated each frame, as the stage's size may have changed since.
    placeOverlay();
    _stage->broadcastEnterFrame(Seconds(passedTime).count());
    // Moves on after the enter-frame listeners, so a call they delay by no time still runs in this
    // frame.
    _time += passedTime;
    runDueCalls();
    if (_statistics) _statistics->advance(passedTime);
}

void Display::draw(const Matrix& stageToScreen, std::vector<Quad>& quads) {
    // Clips to the viewport, taken to screen coordinates.
    const Placement placement{stageToNative().then(stageToScreen), stageToScreen.apply(_viewport)};
    _stage->draw(placement, quads);
    if (_statistics) _statistics->draw(placement, quads);
}

void Display::onDomainStop() {
    // The tree stays until `onDomainRelease`.
    leaveScreen();
}

void Display::onDomainRelease() {
    // The tree may be all that holds this display.
    const auto held = weak_from_this().lock();
    std::erase(displays(), this);
    _delayedCalls.clear();
    _root.reset();
    _stage->removeChildren();
}

}  // namespace platform::gpu
