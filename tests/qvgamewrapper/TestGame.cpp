// A game that is nothing but its client. It writes what it hears to the trace channel, and has two more
// operations through which a test makes it speak: `send` and `callHost`.

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/classic/Sprite.h"
#include "platform/modules/ModuleContext.h"
#include "platform/runtime/Runtime.h"

namespace {

using platform::Value;

enum class Kind { current, outdated, missing };
constexpr Kind kKind = Kind::CLIENT_KIND;

std::string platformName = "WillBeSetAfterApiReadyEvent";
std::string playerName = "NotSet";
std::string gameId = "test.game";
Value::Object wrapperAPI;
bool gameHandlesBackButton = false;
Value::Function container;

void send(const std::string& command, const Value::List& args) {
    container({command, gameId, args});
}

void onContainerMessage(const std::string& name, const Value::List& /*args*/) {
    platform::trace("game heard " + name);
    // As a main menu does; and then again, as a careless game might.
    if (name == "qvUserPressedBackButton" && playerName == "quitter") send("qvRequestQuitGame", {});
    if (name == "qvwGameQuitting" && playerName == "quitter") send("qvRequestQuitGame", {});
}

void onContainerReady(const Value::Function& callback) {
    container = callback;
    platform::Runtime::current().loop().post([] { send("qvGameReady", {}); });
}

}  // namespace

MIRELOP_MODULE(context) {
    context.setRoot(std::make_shared<platform::classic::Sprite>());
    context.setFrameRate(24);
    if (kKind == Kind::missing) return;

    platform::NamedObject& client = context.defineClass("com.quorvane.qvgameapi.QVGameAPI");
    client.defineField("platform", platformName);
    client.defineField("playerName", playerName);
    client.defineField("gameId", gameId);
    client.defineOperation("__containerReady", onContainerReady);
    client.defineOperation("__onContainerMessage", onContainerMessage);
    client.defineOperation("send", send);
    if (kKind == Kind::outdated) return;

    client.defineField("wrapperAPI", wrapperAPI);
    client.defineField("gameHandlesBackButton", gameHandlesBackButton);
    client.defineOperation("__dispose", [] { platform::trace("game heard __dispose"); });
    client.defineOperation("callHost", [](const std::string& name, const Value::List& args) {
        return wrapperAPI->call(name, args);
    });
    client.defineOperation("throwLater", [] {
        platform::Runtime::current().loop().post([] { throw std::runtime_error("oops"); });
    });
}
