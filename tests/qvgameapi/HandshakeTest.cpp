/*
 * Loads the client game as a module and plays its container, reaching the client and its Controls
 * class by name alone. The host binds, the game reports ready, and commands come back through
 * onCommand, which may answer with a message before the command returns. The tests check that both
 * halves are needed in either order, that a reload starts afresh, and that a game can be unloaded
 * from within its own command.
 */
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/modules/Loader.h"
#include "support/Folders.h"
#include "support/TestRun.h"

namespace {

using platform::Value;
using testing::ElementsAre;

// A host that knows the client only by name, as the container does.
class Handshake : public testing::Test {
protected:
    void load() {
        commands.clear();
        loader->load({support::testFolder() + "/client_game.module", platform::Reach::files});
        // A failed assertion here leaves just this helper, so the calling test would still go on.
        ASSERT_TRUE(run.runUntil([this] { return loader->content() != nullptr; }));
    }

    void bind() {
        const auto host = platform::NamedObject::create();
        host->defineOperation("getGameServicesName", [] { return "Dummy Service"; });
        // These values must be set before __containerReady, because the game reads them in its
        // CONTAINER_READY handler.
        client()->set("platform", "desktop");
        client()->set("playerName", "Guest");
        client()->set("wrapperAPI", host);
        client()->call("__containerReady",
                       {Value::Function([this](const Value::List& call) { return onCommand(call); })});
        notify("qvSetPlatform");
    }

    Value onCommand(const Value::List& call) {
        commands.push_back(Value(call).toText());
        // Answers while the game's requestPause is still on the stack, so the client must bear
        // being re-entered.
        if (call[0].toText() == "qvRequestPauseGame") notify("qvwGamePausing");
        if (call[0].toText() == "qvRequestQuitGame") {
            notify("qvwGameQuitting");
            client()->call("__dispose");
            // Unloads the module whose requestQuit is still running; nothing of the client is
            // touched here afterwards.
            loader->unloadAndStop();
        }
        return {};
    }

    void notify(const char* message) { client()->call("__onContainerMessage", {message, Value::List{0}}); }
    // Looked up anew for each call, since every load brings another class and after an unload
    // there is none.
    Value::Object client() const { return loader->findClass("com.quorvane.qvgameapi.QVGameAPI"); }
    Value game(const char* operation) const { return loader->findClass("Controls")->call(operation); }

    support::TestRun run;
    std::shared_ptr<platform::Loader> loader =
        std::make_shared<platform::Loader>(platform::Loader::Content::code);
    std::vector<std::string> commands;
};

TEST_F(Handshake, CompletesOnceInEitherOrderAndAfreshInEachLoad) {
    // The third round repeats the first, so anything left over from the earlier loads would show.
    for (const bool isHostFirst : {true, false, true}) {
        load();
        EXPECT_EQ(client()->get("platform").toText(), "WillBeSetAfterApiReadyEvent");
        if (isHostFirst) {
            bind();
        } else {
            game("gameReady");
        }
        // One half of the handshake alone must send nothing and raise no ready event.
        EXPECT_THAT(commands, testing::IsEmpty());
        EXPECT_FALSE(client()->get("gameHandlesBackButton").toBool());

        if (!isHostFirst) bind();
        game("gameReady");
        // The second call must add nothing to the two commands expected below.
        game("gameReady");
        EXPECT_THAT(commands, ElementsAre("qvLog,test.game,Guest on desktop", "qvGameReady,test.game,"));
        EXPECT_TRUE(client()->get("gameHandlesBackButton").toBool());
        EXPECT_EQ(game("serviceName").toText(), "Dummy Service");
        loader->unloadAndStop();
    }
    // bind() ends with a platform message. In the two host-first rounds it comes before gameReady
    // and is ignored; in the one game-first round it is heard.
    EXPECT_EQ(run.traced("container msg ignored, game not ready."), 2);
    EXPECT_EQ(run.traced("heard qvwSetPlatform"), 1);
}

TEST_F(Handshake, LetsTheHostAnswerAndEvenUnloadTheGameInsideACommand) {
    load();
    bind();
    game("gameReady");
    game("requestPause");
    EXPECT_EQ(run.traced("heard qvwGamePausing"), 1);

    game("requestQuit");
    EXPECT_EQ(run.traced("heard qvwGameQuitting"), 1);
    EXPECT_EQ(client(), nullptr);
    // Lets anything still scheduled by the unloaded game come due.
    run.runFor(std::chrono::seconds(1));
}

}  // namespace
