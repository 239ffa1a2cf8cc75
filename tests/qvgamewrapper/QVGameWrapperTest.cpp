
/*
 * Starts the whole container with chosen settings and checks what start-up does: the services it
 * calls, the window and stage it sets up, and how it copes with absent services, broken files and
 * a bad server. Each test prepares a ContainerRun with the vendors, extensions, files or answers
 * it needs and only then calls start(), so that start-up meets them. Results come back through the
 * trace channel, the stage's pixels and the requests that reached the loopback server. The take
 * methods also remove what they return, so the order of the checks matters.
 */
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ContainerRun.h"
#include "Recorders.h"
#include "qvgamewrapper/QVGameWrapper.h"
#include "qvgamewrapper/context/AppContext.h"

namespace qvgamewrapper {
namespace {

using classic::StageQuality;
using classic::StageScaleMode;

// Shared by the ordered start-up test and by the one without any services, which adds four more
// keys. The values come back in the expected calls, such as cb1 and sig in chartboost.init, so a
// value changed here must be changed there too.
const Settings kEveryService{{"ctx", "googleplay"},
                             {"rat", "3"},
                             {"kik", "key"},
                             {"kok", "kok1"},
                             {"tpa", ""},
                             {"apb", "apb1"},
                             {"pcm", "pcm1"},
                             {"cbi", "cb1"},
                             {"cbs", "sig"},
                             {"pht", "tok"},
                             {"phs", "sec"},
                             {"gif", "true"},
                             {"gov", "true"},
                             {"adb", "true"},
                             {"adm", "unit"},
                             {"flr", "SECRETKEY"},
                             {"zap", "checkin,true;ads,true"},
                             {"agc", "Leaderboards"},
                             {"not", "true"},
                             {"nod", "true"},
                             {"dbg", "true"}};

}  // namespace

TEST(StartUp, WithoutSettingsItIsAPlainDesktopAppThatTouchesNoService) {
    ContainerRun run;
    // Without the recorders an unwanted vendor call would leave no line, and the empty takeCalls
    // below would prove nothing.
    installRecordingVendors();
    run.start();

    EXPECT_THAT(run.takeCalls(), IsEmpty());
    EXPECT_THAT(run.take("[DEBUG]"), IsEmpty());
    EXPECT_TRUE(QVGameWrapper::ctx().testing);
    EXPECT_EQ(QVGameWrapper::ORIENTATION(), "landscape");
    EXPECT_EQ(run.stage().quality(), StageQuality::low);
    EXPECT_TRUE(platform::Application::current().keepsAwake());
    EXPECT_EQ(run.callHost("getGameServicesName"), "Dummy Service");
    EXPECT_THAT(run.takeStats(),
                ElementsAre(testing::MatchesRegex("36&data=[0-9A-F]{8}-[0-9A-F]{8}"), "1", "8"));
    // A superset match, because the request also carries the pairs of the stat itself.
    EXPECT_THAT(run.awaitRequests("/api/logStat")[0],
                testing::IsSupersetOf(Settings{
                    {"game_id", "test.app"}, {"device", "x0000000-00000000"}, {"context", "desktop"}}));
}

TEST(StartUp, SwitchesOnEachNamedServiceInOrderAndShowsNoSecret) {
    ContainerRun run(kEveryService);
    installRecordingVendors();
    RecordingExtension::install("com.quorvane.tinypartners", "TinyPartnersExtension");
    RecordingExtension::install("com.quorvane.pocketchange", "PocketChangeExtension");
    RecordingExtension::install("com.quorvane.chartboost", "ChartBoost");
    RecordingExtension::install("com.quorvane.notifications", "QVNotification");
    // install returns the recorder, so an answer can be set on it: getAndroidID gives "abc"
    // instead of an empty Value.
    RecordingExtension::install("com.halvorn.wrappertools", "WrapperTools").results["getAndroidID"] = "abc";
    run.start();

    // The lists are compared whole, so the order counts. In rateBox.create the four numbers are
    // minLaunches, minEvents, minDays and pauseDays, so the setting rat = 3 arrives as minEvents.
    // A missing secret is written as null. The lower-case "leaderboards" is the GameCircle
    // recorder's own word, not the text of the setting.
    const Texts expected{
        "rateBox.create(,Rate This Game,If you like this app, please rate it 5 stars.,Rate Now,Not Now,Don't "
        "ask again,0,3,0,1)",
        "kiip.create(key,null)",
        "kochava.create(kok1)",
        "tinypartners.init()",
        "appebee.logging()",
        "pocketchange.initPocketChange(pcm1)",
        "chartboost.init(cb1,sig)",
        "playHaven.create(tok,sec)",
        "playHaven.open()",
        "giftiz.activate()",
        "social.create()",
        "social.init()",
        "adBuddiz.cache()",
        "adMob.init(unit)",
        "flurry.start(SECRETKEY)",
        "wrappertools.getAndroidID()",
        "heyzap.start(true)",
        "heyzap.enableAds()",
        "gameCircle.create(leaderboards)",
        "wrappertools.logDebug(QVGameWrapper,Fully Initialized.)",
        "wrappertools.getAndroidID()",
        "notifications.initNotifications(googleplay,352441C2-024D0127)",
        "notifications.setCheckDelay(28800000)",
        "notifications.setCheckDelay(0)"};
    // This has to come before the search for SECRETKEY: the recorded flurry.start(SECRETKEY) is
    // itself a trace line, and takeCalls removes it. What is left is what the wrapper wrote on its
    // own account, which may announce the key but not show it.
    EXPECT_EQ(run.takeCalls(), expected);
    EXPECT_EQ(run.traced("[DEBUG] Flurry API Key:"), 1);
    EXPECT_EQ(run.traced("SECRETKEY"), 0);

    run.send("qvRequestQuitGame");
    EXPECT_THAT(run.takeCalls(), ElementsAre("flurry.end()"));
}

// Neither vendors nor extensions are installed here, though the settings ask for them.
TEST(StartUp, ServicesThatTheDeviceLacksAreSkipped) {
    Settings settings = kEveryService;
    settings.insert({{"gsa", "true"}, {"pcs", "true"}, {"cpm", "true"}, {"gas", "true"}});
    ContainerRun run(settings);
    run.start();

    // Each of these commands leads to a service that was asked for but is absent. They must pass
    // without an [ERROR] line and must not keep the final quit from exiting.
    for (const char* name :
         {"postOnWall", "inviteFriend", "show3rdpartyad", "showVavaDuvarivPromo", "incrementRateBox"}) {
        run.send("customCommand", {name});
    }
    run.send("qvShowAd", {0, 0});
    run.callHost("grantAchievement", {"level0completed"});
    run.callHost("showShopScreen");
    run.send("qvRequestQuitGame");
    EXPECT_EQ(run.traced("[ERROR]"), 0);
    EXPECT_TRUE(run.hasExited());
}

TEST(StartUp, TheSettingsShapeTheWindowAndTheStage) {
    struct Case {
        Settings settings;
        platform::Size size;
        const char* orientation;
        StageScaleMode scaleMode;
        StageQuality quality;
    };
    // The first row shows that equal sides count as portrait. In the second, a width that is no
    // number and a negative height leave 1024 by 600, and "HIGH" in capitals ends as low. In the
    // third, a width without a height leaves 1024 by 600 as well, while noScaleBottomAlign turns
    // into noBorder.
    const Case cases[]{
        {{{"ctx", "desktop"}, {"wid", "600"}, {"hei", "600"}, {"stg", "noScaleForced"}, {"qua", "best"}},
         {600, 600},
         "portrait",
         StageScaleMode::noScale,
         StageQuality::best},
        {{{"ctx", "desktop"}, {"wid", "wide"}, {"hei", "-5"}, {"stg", "exact"}, {"qua", "HIGH"}},
         {1024, 600},
         "landscape",
         StageScaleMode::exactFit,
         StageQuality::low},
        {{{"ctx", "Desktop"}, {"wid", "800"}, {"stg", "noScaleBottomAlign"}, {"qua", "medium"}},
         {1024, 600},
         "landscape",
         StageScaleMode::noBorder,
         StageQuality::medium},
    };
    for (const Case& row : cases) {
        // Names the row in a failure message, since the rows share the same checks.
        SCOPED_TRACE(testing::PrintToString(row.settings));
        ContainerRun run(row.settings);
        run.start();
        EXPECT_EQ(platform::Application::current().fullScreenSize(), row.size);
        EXPECT_EQ(QVGameWrapper::originalScreenRect().width, row.size.width);
        EXPECT_EQ(QVGameWrapper::ORIENTATION(), row.orientation);
        EXPECT_EQ(run.stage().scaleMode(), row.scaleMode);
        EXPECT_EQ(run.stage().quality(), row.quality);
    }
}

TEST(StartUp, ATapHidesTheDebugTextUntilItsNextLine) {
    ContainerRun run(Settings{{"dbg", "true"}});
    run.start();
    // The spelling has to match the traced text letter for letter.
    EXPECT_EQ(run.traced("[DEBUG] Unkown Context"), 1);
    // This one pixel stands for the debug text: white while it shows, 0 once the tap has hidden
    // it, and white again after textDebug writes another line.
    EXPECT_EQ(run.colorAt(590, 590), 0xFFFFFF);
    run.tap(590, 590);
    EXPECT_EQ(run.colorAt(590, 590), 0);
    textDebug("more");
    EXPECT_EQ(run.colorAt(590, 590), 0xFFFFFF);
}

TEST(StartUp, GoesOnWithUnusableStorageAndBrokenFiles) {
    // Without an interface the device id would be kept in the storage, which can be neither read nor written.
    ContainerRun run({{"not", "true"}, {"dbg", "true"}},
                     {.storageDirectory = "/dev/null/storage",
                      .networkInterfaces = std::vector<platform::NetworkInterface>()});
    RecordingExtension::install("com.vex.extensions.referral", "SampleExtension");
    RecordingExtension::install("com.quorvane.notifications", "QVNotification");
    // The two files are broken in different ways: the JSON parses but holds a number where an
    // address belongs, and the XML leaves its element open. Each costs one trace line, and the
    // start still gets as far as "Game API Ready:".
    run.writeFile("services.json", R"({"gameDataBaseURL": 7})");
    run.writeFile("directLinks.xml", "<directLinks>");
    run.start();

    EXPECT_EQ(run.traced("[ERROR] could not read services.json"), 1);
    EXPECT_EQ(run.traced("Could not parse direct link xml data."), 1);
    EXPECT_EQ(run.traced("Game API Ready:"), 1);
    EXPECT_THAT(run.takeCalls(), testing::Contains("notifications.initNotifications(desktop,Unknown)"));
    EXPECT_EQ(run.traced("[WrapperTools] No device identifier: "), 1);
}

TEST(StartUp, ABadServerDelaysNeitherTheStartNorAFrameNorTheExit) {
    using Answer = support::LoopbackServer::Answer;
    // No answer stands for a refused connection and a held one for a server that stays silent. The
    // last two do reply, with bytes that are not JSON and with four million nested arrays, a depth
    // that could exhaust the stack of a recursive parser.
    const std::optional<Answer> answers[]{std::nullopt, Answer{.isHeld = true},
                                          Answer{.body = "\xFF{[rubbish"},
                                          Answer{.body = std::string(4'000'000, '[')}};
    for (const auto& answer : answers) {
        // Held by pointer so that reset() can destroy the run inside the measured time. A teardown
        // that waited for the held request would then show up as well.
        auto run = std::make_unique<ContainerRun>();
        if (answer) {
            run->server.answer("/api/logStat", *answer);
        } else {
            run->useServer(support::LoopbackServer::refusingAddress());
        }

        // The clock starts after the server is prepared, so the ten seconds cover the start, ten
        // frames, the quit and the teardown.
        const auto began = std::chrono::steady_clock::now();
        run->start();
        EXPECT_EQ(run->traced("Game API Ready:"), 1);
        platform::Application::current().runFrames(10);
        run->send("qvRequestQuitGame");
        EXPECT_TRUE(run->hasExited());
        run.reset();
        EXPECT_LT(std::chrono::steady_clock::now() - began, 10s);
    }
}

}  // namespace qvgamewrapper
