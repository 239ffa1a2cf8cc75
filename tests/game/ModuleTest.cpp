/*
 * Loads the built game modules as a host would, plays scripts in them and checks what is left
 * after the unload or the exit. `hostOnce` does one full round: load, bind, play, pause, unload.
 * The first test repeats it within a single run, so that leftovers of one load would meet the
 * next. The second starts the game inside its container and leaves it with the escape key.
 */
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "platform/classic/Stage.h"
#include "platform/modules/Loader.h"
#include "platform/runtime/Application.h"
#include "platform/storage/Files.h"
#include "platform/storage/Store.h"
#include "playtest/Player.h"
#include "qvgamewrapper/Start.h"
#include "support/Folders.h"
#include "support/TestRun.h"

namespace game {
namespace {

using platform::Loader;
using platform::Value;

bool isAnyModuleMapped() {
    // On Linux this file lists all mappings of the running process. A loaded module appears there
    // under the name of its memory file, and its line goes away once it is unmapped.
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.find("memfd:module") != std::string::npos) return true;
    }
    return false;
}

/// Loads a module, binds it as a host does, plays the script and unloads it.
void hostOnce(support::TestRun& run, const std::string& module, const std::string& script) {
    const auto loader = std::make_shared<Loader>(Loader::Content::code);
    platform::Application::current().stage().addChild(loader);
    loader->load({support::appFolder() + "/" + module, platform::Reach::files});
    // Loading ends some frames after the call, so the content has to be waited for.
    ASSERT_TRUE(run.runUntil([&] { return loader->content() != nullptr; }));
    ASSERT_TRUE(isAnyModuleMapped());
    {
        // The client belongs to the module's code. The block ends its life before the unload,
        // after which that code may no longer be mapped.
        const auto client = loader->findClass("com.quorvane.qvgameapi.QVGameAPI");
        EXPECT_FALSE(client->get("gameHandlesBackButton").toBool()) << "a static of the last load";
        client->call("__containerReady", {Value::Function([](const Value::List& call) {
                         if (call[0].toText() == "qvGameReady")
                             platform::trace("Game API Ready:" + call[1].toText());
                         return Value();
                     })});

        // Drops the lines of earlier loads, which the player would otherwise read as news from
        // this one.
        run.traceLines().clear();
        playtest::Player(run.traceLines()).play(playtest::parseScript(script));
        // The last message is a pause, so the module is unloaded in its paused state.
        client->call("__onContainerMessage", {"qvwGamePausing", Value::List{0}});
    }
    loader->unloadAndStop();
    loader->removeFromParent();
    // Keeps the application running for a while, so that a timer or listener left behind would
    // still fire into the unloaded code.
    run.runFor(std::chrono::seconds(1));
}

TEST(ModuleTest, EitherEditionLoadsAfreshAndLeavesNothingBehindWheneverItIsUnloaded) {
    support::TestRun run({.screenSize = {320, 240}});
    // The scripts end at different moments: right after the start, in the menus, with the debug
    // picture on, and just after a press. The editions change places, so neither can lean on what
    // the other left.
    for (const auto& [module, script] : {
             std::pair{"game.module", "wait 0"},
             std::pair{"gamefree.module", "wait 18"},
             std::pair{"game.module", "wait 170"},
             std::pair{"gamefree.module", "level 1\nwait 20\nkey D"},
             std::pair{"game.module", "level 11\nwait 20\npress 96 444\nwait 2\nrelease"},
         }) {
        SCOPED_TRACE(std::string(module) + ": " + script);
        hostOnce(run, module, script);
        EXPECT_FALSE(isAnyModuleMapped());
        EXPECT_EQ(platform::Application::current().stage().numChildren(), 0);
    }
}

TEST(ModuleTest, InTheContainerEachEscapeLeavesOneScreenAndTheLastQuitsWithTheTimeSaved) {
    support::TestRun run({.screenSize = {320, 240},
                          .appDirectory = support::appFolder(),
                          .descriptor = platform::readFile(support::appFolder() + "/application.xml")});
    qvgamewrapper::start();
    playtest::Player player(run.traceLines());
    // The wait after each escape lets the next one meet the screen that the last one led to. Two
    // escapes must not end the application; the third does.
    player.play(playtest::parseScript("level 2\nwait 20\nkey ESC\nwait 30\nkey ESC\nwait 30"));
    EXPECT_FALSE(player.hasAppExited());

    player.play(playtest::parseScript("key ESC\nwait 1"));
    EXPECT_TRUE(player.hasAppExited());
    EXPECT_GE(platform::Store::open("levvv6")->get("totalTime").toInt(), 8);
}

}  // namespace
}  // namespace game
