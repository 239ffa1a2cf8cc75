/*
 * Drives the two ways into the host: commands that the game sends and operations called by name
 * with a result. Commands are judged by the exact order of trace lines, operations by their return
 * values or the vendor calls they cause. Many operations have a fallback for a device or vendor
 * that gives no answer, and the tests pin down both paths. Files and package lists are prepared
 * before start.
 */
#include <stdexcept>
#include <string>
#include <tuple>

#include "ContainerRun.h"
#include "Recorders.h"
#include "platform/storage/Files.h"

namespace qvgamewrapper {

TEST(GameCommands, AreLoggedAndAnsweredBeforeTheyReturn) {
    ContainerRun run;
    run.start();
    // Start-up writes lines of its own, and the comparison below allows no extra ones.
    run.traceLines().clear();

    run.send("qvLog", {"hello"});
    run.send("qvReceiveStat", {"stars", 3, true, "max"});
    run.send("qvRequestPauseGame");
    run.send("qvRequestResumeGame");
    run.send("qvSetFrameRate", {60.0});
    run.send("qvLog");
    // The lines in which the game hears of the pause and the resume stand directly after their
    // commands, which shows that the reply is delivered before send returns. A log command without
    // an argument prints null and does not fail.
    EXPECT_THAT(run.traceLines(),
                ElementsAre("GameAPIEvent:qvLog", "API log:hello", "GameAPIEvent:qvReceiveStat",
                            "Stat Received, Name:stars value:3 statType:max",
                            "GameAPIEvent:qvRequestPauseGame", "game heard qvwGamePausing",
                            "GameAPIEvent:qvRequestResumeGame", "game heard qvwGameResumed",
                            "GameAPIEvent:qvSetFrameRate", "GameAPIEvent:qvLog", "API log:null"));
}

TEST(GameCommands, AnUncleanGameIdIsCorrected) {
    ContainerRun run;
    run.start();
    EXPECT_EQ(run.traced("unclean"), 0);
    // The new id is looked at when the game next reports ready. Capitals are lowered and the space
    // is dropped, so "My Game" becomes "mygame", both in the trace and in the wrapper's own field.
    run.game().set("gameId", "My Game");
    run.send("qvGameReady");
    EXPECT_EQ(run.traced("Auto-correcting game ID to: mygame"), 1);
    EXPECT_EQ(run.controller().gameWrapper.gameId, "mygame");
}

TEST(HostOperations, AnswerWithTheirFallbacksOnTheDesktop) {
    // Items are divided by bars and their pieces by commas. A later item of the same name wins and
    // a third piece is ignored, so speed is 3. The item "a" has no value and answers like a name
    // that is not there.
    ContainerRun run(Settings{{"var", "a|speed,2|speed,3,x|mode,easy"}});
    run.start();
    const std::tuple<const char*, Value::List, Value> cases[]{
        {"getConfigVariable", {"speed"}, "3"},
        {"getConfigVariable", {"a"}, {}},
        {"getConfigVariable", {"nothing"}, {}},
        {"isPackageInstalled", {"empty"}, true},
        {"isPackageInstalled", {"com.quorvane.game"}, false},
        {"hasAchievement", {"won"}, false},
        {"coinsGetLoggedIn", {}, false},
        {"coinsGetUsername", {}, "Guest"},
        {"getFilePath", {"a/b"}, "a/b"},
        {"insightsIsABLoaded", {"test"}, false},
        {"insightsGetABVariable", {"test", "colour", "red"}, "red"},
        {"initChartBoost", {"id", "signature"}, {}},
        {"initPocketChange", {"id"}, {}},
        {"initNotifications", {}, {}},
        {"checkNotifications", {}, {}},
    };
    for (const auto& [name, args, result] : cases) EXPECT_EQ(run.callHost(name, args), result) << name;
    EXPECT_THROW(run.callHost("showRewardsOverlay", {"a", "b"}), std::invalid_argument);
}

TEST(HostOperations, FindPackagesInTheDevicesListOrElseInTheHostsOwn) {
    ContainerRun run;
    auto& tools = RecordingExtension::install("com.halvorn.wrappertools", "WrapperTools");
    tools.results["getInstalledPackages"] = "a.b\tTiny\nair.com.one\tOne\ncom.quorvane.gmae\n";
    run.start();
    run.controller().gameWrapper.operations().addFakePackageId("fake");
    const auto installed = [&] {
        Texts ids{"a.b", "com.one", "com.quorvane.game", "fake"};
        // Keeps the ids that the host reports as installed, in their order here.
        std::erase_if(
            ids, [&](const std::string& id) { return !run.callHost("isPackageInstalled", {id}).toBool(); });
        return ids;
    };

    // The id com.one is found through its entry with the prefix "air.". The fake id does not count
    // while the device supplies a list; it is consulted once that call fails, and the device's
    // packages are then no longer found.
    EXPECT_THAT(installed(), ElementsAre("com.one", "com.quorvane.game"));
    tools.failing = {"getInstalledPackages"};
    EXPECT_THAT(installed(), ElementsAre("fake"));
}

TEST(HostOperations, AFilePathIsAStoredCopysAndNeverOneOutsideTheStorage) {
    const platform::TemporaryFolder home;
    const std::string storage = home.path() + "/storage";
    platform::writeFile(storage + "/a_b/c", "copy");
    // This file really exists outside the storage, so a path that escaped would find something and
    // the test would notice.
    platform::writeFile(home.path() + "/secret", "secret");
    ContainerRun run({}, {.storageDirectory = storage});
    run.start();

    // The folders of the name are joined by an underscore, so a/b/c is stored as a_b/c. A name
    // with no stored copy, or one that climbs out, comes back unchanged.
    EXPECT_EQ(run.callHost("getFilePath", {"a/b/c"}), storage + "/a_b/c");
    for (const char* name : {"a/b/../../secret", "../secret", "..", "a/b"})
        EXPECT_EQ(run.callHost("getFilePath", {name}), name);
}

TEST(HostOperations, AnAchievementGoesToThePartnersAndThenToTheBackEnd) {
    ContainerRun run({{"gif", "true"}, {"kik", ""}, {"agc", "achievements"}});
    installRecordingVendors();
    run.start();
    run.takeCalls();
    run.callHost("grantAchievement", {"level0completed"});
    run.callHost("grantAchievement", {"won"});
    // Giftiz hears of level0completed but not of "won", while Kiip and GameCircle get both.
    // GameCircle comes last for each achievement and is told 100.
    EXPECT_THAT(run.takeCalls(), ElementsAre("giftiz.missionComplete()", "kiip.saveMoment(level0completed)",
                                             "gameCircle.progress(level0completed,100)",
                                             "kiip.saveMoment(won)", "gameCircle.progress(won,100)"));
}

}  // namespace qvgamewrapper
