#include "zelkova/ZelG.h"

#include <stdexcept>

#include "platform/classic/Stage.h"
#include "platform/gpu/Display.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Text.h"
#include "zelkova/ZelButton.h"
#include "zelkova/ZelCamera.h"
#include "zelkova/ZelKeyboard.h"
#include "zelkova/ZelMouse.h"
#include "zelkova/ZelSoundManager.h"
#include "zelkova/Zelkova.h"
#include "zelkova/debug/ZelDebugger.h"
#include "zelkova/debug/ZelDrawer.h"
#include "zelkova/debug/ZelMemory.h"
#include "zelkova/plugins/IPlugin.h"

namespace zelkova {

void ZelG::init(Zelkova& root) {
    const platform::Rect& viewport = platform::gpu::Display::current().viewport();
    platform::Domain::current().atRelease(release);

    restart();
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
    widthHalf = newWidth / 2;
    heightHalf = newHeight / 2;
}

void ZelG::resetInput() {
    mouse->reset();
    keys->reset();
}

void ZelG::updateInput() {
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
    if (!single || !isInSlots(plugins, plugin.get())) putInSlot(plugins, plugin);
    return plugin;
}

std::shared_ptr<IPlugin> ZelG::removePlugin(std::shared_ptr<IPlugin> plugin, bool splice) {
    takeFromSlot(plugins, plugin.get(), splice);
    return plugin;
}

std::shared_ptr<ZelCamera> ZelG::addCamera(std::shared_ptr<ZelCamera> newCamera) {
    if (isInSlots(cameras, newCamera.get())) return newCamera;
    const std::shared_ptr<ZelState> current = state();
    if (!current) throw std::logic_error("Before adding the Camera need to initialize game state.");

    if (newCamera->buffer && !current->contains(*newCamera->buffer)) current->addChild(newCamera->buffer);
    putInSlot(cameras, newCamera);
    camera = newCamera;
    return newCamera;
}

std::shared_ptr<ZelCamera> ZelG::getCamera(int index) {
    if (index == -1) return camera;
    return index >= 0 && index < std::ssize(cameras) ? cameras[index] : nullptr;
}

std::shared_ptr<ZelState> ZelG::switchState(std::shared_ptr<ZelState> newState) {
    if (_zelkova != nullptr) _zelkova->switchState(newState);
    return newState;
}

bool ZelG::useSystemCursor() {
    return _zelkova == nullptr || _zelkova->_useSystemCursor;
}

void ZelG::setUseSystemCursor(bool isUsed) {
    if (_zelkova == nullptr || isUsed == _zelkova->_useSystemCursor) return;
    _zelkova->_useSystemCursor = isUsed;
    if (!debugger->visible()) platform::Application::current().setShowsSystemPointer(isUsed);
}

unsigned ZelG::frameRate() {
    return stage.expired() ? 0 : platform::toInt32(nativeStage->frameRate());
}

void ZelG::setFrameRate(unsigned rate) {
    if (!stage.expired()) nativeStage->setFrameRate(rate);
}

std::shared_ptr<ZelState> ZelG::state() {
    return _zelkova != nullptr ? _zelkova->state() : nullptr;
}

void ZelG::forget(const Zelkova& root) {
    if (_zelkova == &root) _zelkova = nullptr;
}

void ZelG::restart() {
    timeScale = kInitialTimeScale;
    elapsed = 1;
    maxElapsed = kInitialMaxElapsed;
    stage.reset();
    cameras.clear();
    camera.reset();
    plugins.clear();
    debugDrawer.reset();
}

void ZelG::release() {
    restart();
    _zelkova = nullptr;
    setScreenSize(0, 0);
    defGang.reset();
    debugger.reset();
    sounds.reset();
    keys.reset();
    mouse.reset();

    nativeStage = nullptr;
    scale = 1;
    shiftX = shiftY = 0;
    bakeLog = nullptr;
    track = nullptr;
    log = nullptr;
    registerCommand = nullptr;
    registerCommandWithArgs = nullptr;
    unregisterCommand = nullptr;
    watchValue = nullptr;
    unwatchValue = nullptr;
    beginWatch = nullptr;
    endWatch = nullptr;

    Zelkova::FPS = Zelkova::mFPS = Zelkova::kInitialFps;
    ZelSoundManager::isMusicEnabled = ZelSoundManager::isSoundEnabled = true;
    ZelButton::defOverCursorAnim.reset();
    ZelButton::defDownCursorAnim.reset();
}

}  // namespace zelkova
