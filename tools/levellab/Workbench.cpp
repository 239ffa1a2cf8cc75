/*
 * Starts the game in a runtime with a fixed seed and temporary storage, runs it past its opening,
 * and then gives it level symbols read from the assets folder. From there open() can replace the
 * current screen with a level as often as needed. It is static but works on the state that the
 * constructor sets up, so a Workbench must exist for as long as levels are opened and played.
 */
#include "levellab/Workbench.h"

#include <chrono>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "game/LevelManager.h"
#include "game/Main.h"
#include "game/screens/BasicScreen.h"
#include "game/screens/BasicStyle.h"
#include "game/screens/ScreenFade.h"
#include "game/screens/StateManager.h"
#include "platform/classic/Stage.h"
#include "platform/classic/SymbolLibrary.h"
#include "platform/runtime/Application.h"
#include "qvgameapi/QVGameAPI.h"

namespace levellab {
namespace {

using game::StateManager;
using platform::Application;

/// Long enough for the first menu's slow lids to open, taking the loading label with them.
constexpr int kFramesToSettle = 90;

// Throws out of the error handler instead of letting the game run on. The message is kept, the
// error's type is not.
[[noreturn]] void giveUp(const std::exception& error) {
    throw std::runtime_error(error.what());
}

}  // namespace

Workbench::Workbench(platform::Size screenSize, const std::string& assetsFolder)
    : _runtime({.seed = 1,
                .screenSize = screenSize,
                .storageDirectory = _storage.path(),
                .onUncaughtError = giveUp}) {
    const auto library =
        platform::classic::SymbolLibrary::fromFolders({assetsFolder + "/art", assetsFolder + "/levels"});

    Application::current().stage().addChild(std::make_shared<game::Main>(game::Edition::paid));
    qvgameapi::QVGameAPI::__containerReady([](const platform::Value::List&) { return platform::Value(); });
    _runtime.loop().runUntil([] { return StateManager::currScreen != nullptr; }, std::chrono::minutes(1));
    Application::current().runFrames(kFramesToSettle);
    game::LevelManager::Content_mc = library.create("Levels");
}

void Workbench::open(int level) {
    game::ScreenFade::setStyle(std::make_shared<game::BasicStyle>());
    // This dereferences the current screen, which is why the constructor waits for one to appear.
    StateManager::currScreen->Destroy();
    StateManager::open({StateManager::GAME, level});
}

}  // namespace levellab
