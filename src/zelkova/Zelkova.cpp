/*
 * Runs the game from the display's enter-frame event. One listener measures the frame rate for as
 * long as the object listens; a second, switched by start and stop, turns the clock into elapsed
 * time, updates input, sounds and state in that order, and then draws. Drawing walks the cameras
 * and sends the current state's root group through each one that exists. Switching states also
 * decides whether the framework must supply a camera of its own. Much of what passes between these
 * steps lives in the static members of ZelG, which must have its stage before construction.
 */
#include "zelkova/Zelkova.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/classic/Stage.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Text.h"
#include "zelkova/ZelCamera.h"
#include "zelkova/ZelG.h"
#include "zelkova/ZelKeyboard.h"
#include "zelkova/ZelMouse.h"
#include "zelkova/debug/ZelDrawer.h"

namespace zelkova {

using platform::classic::KeyboardEvent;
using platform::classic::MouseEvent;
using platform::gpu::EnterFrameEvent;

Zelkova::Zelkova(const StateMaker& initialState, unsigned frameRate, bool useSystemCursor)
    : _frameRate(frameRate), _useSystemCursor(useSystemCursor) {
    if (!useSystemCursor) platform::Application::current().setShowsSystemPointer(false);
    try {
        create(initialState);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so ZelG has to be
        // told here.
        ZelG::forget(*this);
        throw;
    }
}

Zelkova::~Zelkova() {
    ZelG::forget(*this);
}

void Zelkova::start() {
    addEventListener(EnterFrameEvent::kEnterFrame, _frameStep);
}

void Zelkova::stop() {
    removeEventListener(EnterFrameEvent::kEnterFrame, _frameStep);
}

void Zelkova::switchState(std::shared_ptr<ZelState> newState) {
    // The new state joins the display list while the old one is still there, so that the two can
    // swap places and the new one takes over the old one's depth. Passing the current state again
    // skips the teardown and runs create once more.
    addChild(newState);
    if (const auto oldState = _state; oldState && oldState != newState) {
        oldState->destroy();
        swapChildren(*oldState, *newState);
        removeChild(*oldState);
        // It may be the caller.
        platform::Runtime::current().loop().post([oldState] {});
    }
    // Set before create, so that code run from there already finds the new state as the current
    // one. The camera rule follows, since create is where a state can add its own.
    _state = std::move(newState);
    _state->create();
    applyDefaultCameraRule();
}

const Slots<ZelCamera>& Zelkova::cameras() {
    return ZelG::cameras;
}

void Zelkova::enterFrameHandler() {
    const std::uint32_t now = platform::milliseconds();
    // The unsigned difference survives a wrap of the clock: from 4294967290 to 16 is 22 ms. The
    // first step measures from 0, so the cap is what keeps its elapsed time small.
    const double measured = (now - std::exchange(_total, now)) / 1000.0;
    // The cap applies before the scale: with a cap of 0.1 and a scale of 2, a pause of 0.5 seconds
    // counts as 0.2.
    ZelG::elapsed = std::min(measured, ZelG::maxElapsed) * ZelG::timeScale;
    update();
    Render();
}

void Zelkova::update() {
    ZelG::updateInput();
    // Sounds run before the state, so positional ones follow where entities stood at the end of
    // the previous step.
    ZelG::updateSounds();
    ZelBasic::NUM_OF_ACTIVE = 0;
    ZelEntity::DEPTH_ID = 0;
    if (!_state) return;
    _state->preUpdate();
    _state->update();
    _state->postUpdate();
}

void Zelkova::Render() {
    ZelBasic::NUM_OF_VISIBLE = 0;
    ZelBasic::NUM_ON_SCREEN = 0;
    // A camera that a draw adds is drawn through from the next render on.
    walkPresentSlots(cameras(), [this](ZelCamera& camera) {
        if (camera.exists) drawThrough(camera);
    });
    // Drawn after the cameras, and also when there is no state.
    ZelG::mouse->draw();
}

void Zelkova::create(const StateMaker& initialState) {
    if (ZelG::nativeStage == nullptr) throw std::logic_error("Zelkova: ZelG::nativeStage has not been set.");
    ZelG::init(*this);
    listenToInput();
    // Added before the frame step, so that it runs first.
    addEventListener(EnterFrameEvent::kEnterFrame,
                     [this](const EnterFrameEvent& event) { onEnterFrame(event.passedTime()); });
    // Without a maker the frame step stays off, and the owner has to call switchState and start.
    if (!initialState) return;
    switchState(initialState());
    start();
}

void Zelkova::listenToInput() {
    const auto listen = [this]<class Event>(platform::EventType<Event> type, auto handler) {
        const platform::Listener<Event> listener(handler);
        // The stage holds these listeners weakly, so this list is what keeps them in force, and
        // they lapse with this object.
        _inputListeners.push_back(listener);
        ZelG::nativeStage->addEventListener(type, listener, {.weak = true});
    };
    // What lands on something that lies over the game is not meant for the game.
    const auto toMouse = [](auto handler) {
        return [handler](const MouseEvent& event) {
            if (event.target() == ZelG::nativeStage) std::invoke(handler, *ZelG::mouse, event);
        };
    };
    listen(KeyboardEvent::kKeyDown, [](const KeyboardEvent& event) { ZelG::keys->keyDownHandler(event); });
    listen(KeyboardEvent::kKeyUp, [](const KeyboardEvent& event) { ZelG::keys->keyUpHandler(event); });
    listen(MouseEvent::kMouseDown, toMouse(&ZelMouse::mouseDownHandler));
    listen(MouseEvent::kMouseUp, toMouse(&ZelMouse::mouseUpHandler));
    listen(MouseEvent::kMouseWheel, toMouse(&ZelMouse::mouseWheelHandler));
}

void Zelkova::applyDefaultCameraRule() {
    // A camera that is set but no longer in the slots does not count.
    const bool hasCamera = ZelG::camera && isInSlots(ZelG::cameras, ZelG::camera.get());
    if (!hasCamera) {
        _defaultCamera = std::make_shared<ZelCamera>(0, 0, ZelG::width, ZelG::height);
        _defaultCamera->fillBackground = true;
        ZelG::addCamera(_defaultCamera);
    } else if (_defaultCamera && _defaultCamera != ZelG::camera) {
        std::exchange(_defaultCamera, nullptr)->destroy();
    }
}

void Zelkova::onEnterFrame(double passedTime) {
    mTotalTime += passedTime;
    ++mFrameCount;
    mFPS = passedTime > 0 ? platform::toInt32(1 / passedTime) : 0;
    // With frames of 0.25 seconds, four add up to exactly 1 and the window stays open; the fifth
    // makes 1.25, and 5 / 1.25 gives 4.
    if (mTotalTime <= 1) return;
    FPS = platform::toInt32(mFrameCount / mTotalTime);
    mTotalTime = 0;
    mFrameCount = 0;
}

void Zelkova::drawThrough(ZelCamera& camera) {
    camera.update();
    camera.beginDraw();
    if (_state && _state->defGroup->exists && _state->defGroup->Visible()) {
        _state->defGroup->draw(camera);
        if (const auto drawer = ZelG::debugDrawer) {
            // The debug drawer borrows the buffer of the camera being drawn and gives it up after
            // the pass, so that it does not hold on to one between cameras.
            drawer->buffer = camera.buffer;
            _state->defGroup->debugDraw(camera);
            drawer->buffer.reset();
        }
    }
    // Closes what beginDraw opened, even when the root group is hidden or there is no state.
    camera.endDraw();
}

}  // namespace zelkova
