/*
 * Keeps the framework's shared state in statics and hands requests on to the current root, the
 * input devices, the sounds and the cameras. `init` ties it to a root: it starts both reset lists,
 * restores the first and then builds the services that the update methods dereference unchecked,
 * so it has to run before them. The state and the cursor setting are read through the root
 * pointer, and these calls fall back to a default while there is none. Plug-ins and cameras live
 * in slot lists, where a removal may leave an empty slot.
 */
#include "zelkova/ZelG.h"

#include <stdexcept>

#include "platform/classic/Stage.h"
#include "platform/gpu/Display.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Text.h"
#include "zelkova/ZelButton.h"
#include "zelkova/ZelCamera.h"
#include "zelkova/ZelEntity.h"
#include "zelkova/ZelKeyboard.h"
#include "zelkova/ZelMouse.h"
#include "zelkova/ZelSoundManager.h"
#include "zelkova/Zelkova.h"
#include "zelkova/debug/ZelDebugger.h"
#include "zelkova/debug/ZelDrawer.h"
#include "zelkova/debug/ZelMemory.h"
#include "zelkova/plugins/IPlugin.h"

namespace zelkova {

// Made before anything runs, so they take the values declared in the classes.
PerRunValues ZelG::_resetByInit(timeScale, elapsed, maxElapsed, stage, cameras, camera, plugins, debugDrawer);
// A static that should not carry over into the next run has to be in one of these two lists.
// `nativeStage` and `scale` belong here and not above, because `init` would otherwise wipe what
// the game set before making the root.
PerRunValues ZelG::_resetAfterRun(_zelkova, width, height, widthHalf, heightHalf, defGang, debugger, sounds,
                                  keys, mouse, nativeStage, scale, shiftX, shiftY, bakeLog, track, log,
                                  registerCommand, registerCommandWithArgs, unregisterCommand, watchValue,
                                  unwatchValue, beginWatch, endWatch, Zelkova::FPS, Zelkova::mFPS,
                                  ZelSoundManager::isMusicEnabled, ZelSoundManager::isSoundEnabled,
                                  ZelButton::defOverCursorAnim, ZelButton::defDownCursorAnim,
                                  ZelBasic::NUM_OF_ACTIVE, ZelBasic::NUM_OF_VISIBLE, ZelBasic::NUM_ON_SCREEN,
                                  ZelEntity::DEPTH_ID);

void ZelG::init(Zelkova& root) {
    const platform::Rect& viewport = platform::gpu::Display::current().viewport();
    // A run ends its teardowns latest first.
    _resetAfterRun.begin();
    _resetByInit.begin();

    // Has to come before the assignments below, so that the new run starts without the cameras and
    // plug-ins of an earlier root.
    _resetByInit.restore();
    _zelkova = &root;
    setScreenSize(platform::toInt32(viewport.width), platform::toInt32(viewport.height));
    mouse = std::make_shared<ZelMouse>();
    keys = std::make_shared<ZelKeyboard>();
    sounds = std::make_shared<ZelSoundManager>();
    debugger = std::make_shared<ZelDebugger>();
    track = ZelMemory::track;
}

void ZelG::setScreenSize(int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
    // Integer division drops the half: a width of 801 gives 400.
    widthHalf = newWidth / 2;
    heightHalf = newHeight / 2;
}

void ZelG::resetInput() {
    mouse->reset();
    keys->reset();
}

void ZelG::updateInput() {
    // Needs `nativeStage` to be set, as there is no check here.
    mouse->update(nativeStage->mouseX(), nativeStage->mouseY());
    keys->update();
}

void ZelG::updateSounds() {
    sounds->update();
}

void ZelG::updatePlugins() {
    walkSlots(plugins, [](IPlugin& plugin) { plugin.update(); });
}

std::shared_ptr<IPlugin> ZelG::addPlugin(std::shared_ptr<IPlugin> plugin, bool single) {
    // With `single` off, the same plug-in can take several slots and is then updated once for
    // each.
    if (!single || !isInSlots(plugins, plugin.get())) putInSlot(plugins, plugin);
    return plugin;
}

std::shared_ptr<IPlugin> ZelG::removePlugin(std::shared_ptr<IPlugin> plugin, bool splice) {
    takeFromSlot(plugins, plugin.get(), splice);
    return plugin;
}

std::shared_ptr<ZelCamera> ZelG::addCamera(std::shared_ptr<ZelCamera> newCamera) {
    // A camera that is listed already returns here, before the state is looked at, and `camera`
    // stays as it is.
    if (isInSlots(cameras, newCamera.get())) return newCamera;
    const std::shared_ptr<ZelState> current = state();
    // Thrown before anything is changed, so a failed call leaves the list and the current camera
    // alone.
    if (!current) throw std::logic_error("Before adding the Camera need to initialize game state.");

    if (newCamera->buffer && !current->contains(*newCamera->buffer)) current->addChild(newCamera->buffer);
    putInSlot(cameras, newCamera);
    camera = newCamera;
    return newCamera;
}

std::shared_ptr<ZelCamera> ZelG::getCamera(int index) {
    if (index == -1) return camera;
    // Any other index outside the list gives null, and so does an empty slot. With two cameras, 1
    // gives the second and 2 gives null.
    return index >= 0 && index < std::ssize(cameras) ? cameras[index] : nullptr;
}

std::shared_ptr<ZelState> ZelG::switchState(std::shared_ptr<ZelState> newState) {
    // Without a root the state is only handed back, and no switch takes place.
    if (_zelkova != nullptr) _zelkova->switchState(newState);
    return newState;
}

bool ZelG::useSystemCursor() {
    return _zelkova == nullptr || _zelkova->_useSystemCursor;
}

void ZelG::setUseSystemCursor(bool isUsed) {
    if (_zelkova == nullptr || isUsed == _zelkova->_useSystemCursor) return;
    _zelkova->_useSystemCursor = isUsed;
    // While the debugger is visible only the flag is stored, and the system pointer is left alone.
    if (!debugger->visible()) platform::Application::current().setShowsSystemPointer(isUsed);
}

unsigned ZelG::frameRate() {
    // `stage` is a weak pointer, so it counts as expired both before it is set and after the stage
    // is gone; the rate is then 0.
    return stage.expired() ? 0 : platform::toInt32(nativeStage->frameRate());
}

void ZelG::setFrameRate(unsigned rate) {
    if (!stage.expired()) nativeStage->setFrameRate(rate);
}

std::shared_ptr<ZelState> ZelG::state() {
    return _zelkova != nullptr ? _zelkova->state() : nullptr;
}

void ZelG::forget(const Zelkova& root) {
    // The comparison keeps a root that goes late from clearing the pointer to a newer one.
    if (_zelkova == &root) _zelkova = nullptr;
}

}  // namespace zelkova
