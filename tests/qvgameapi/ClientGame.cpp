// A game that does what the class "Controls" tells it to, and traces the events that it hears.

#include <memory>

#include "platform/classic/Sprite.h"
#include "platform/modules/ModuleContext.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Runtime.h"
#include "qvgameapi/QVGameAPI.h"

using qvgameapi::QVGameAPI;
using qvgameapi::QVGameEvent;

MIRELOP_MODULE(context) {
    // Makes the client findable by name, which is how a host reaches it from outside the module.
    QVGameAPI::registerClass(context);
    context.setRoot(std::make_shared<platform::classic::Sprite>());

    QVGameAPI::create(platform::Application::current().stage(), "test.game");
    QVGameAPI::addEventListener(QVGameEvent::CONTAINER_READY, [] {
        // The flag and the log line show the host that this handler ran. The line also proves that
        // the name and platform were set before the event, as in "Guest on desktop".
        QVGameAPI::gameHandlesBackButton = true;
        QVGameAPI::log(QVGameAPI::playerName + " on " + QVGameAPI::platform);
    });
    // Each event heard leaves a line such as "heard qvwGamePausing", which a test can count.
    for (const auto type :
         {QVGameEvent::SETTING_PLATFORM, QVGameEvent::GAME_PAUSING, QVGameEvent::GAME_QUITTING}) {
        QVGameAPI::addEventListener(type,
                                    [](QVGameEvent& event) { platform::trace("heard " + event.type()); });
    }

    // Lets a test drive the game by operation name, without linking to its code.
    platform::NamedObject& controls = context.defineClass("Controls");
    controls.defineOperation("gameReady", QVGameAPI::gameReady);
    controls.defineOperation("requestPause", QVGameAPI::requestPause);
    controls.defineOperation("requestQuit", QVGameAPI::requestQuit);
    controls.defineOperation("serviceName", QVGameAPI::getGameServicesName);
}
