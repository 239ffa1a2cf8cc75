/*
 * Starts the container with different settings, sends score and board requests through the host,
 * and compares the vendor calls that were recorded. The recorders go in before start, because
 * starting already makes calls such as heyzap.start. Host operations are checked as soon as they
 * return, while the claim page comes from the run's own server and has to be awaited and
 * recognised by its colour. A pixel of 0 means that no page covers that point.
 */
#include <string>

#include "ContainerRun.h"
#include "Recorders.h"

namespace qvgamewrapper {

TEST(GameServices, TheChosenBackEndGetsTheScoreAndShowsTheBoard) {
    struct Case {
        Settings settings;
        const char* name;
        Texts calls;
    };
    // A zap or agc setting takes precedence over gsv, and a gsv of no known name leaves the dummy.
    // Heyzap maps HighScores to its own id h1 and gets no score or board call when that pair is
    // absent. GameCircle receives 740.9 cut to 740, while the other two keep the fraction.
    const Case cases[]{
        {{{"gsv", "other"}}, "Dummy Service", {}},
        {{{"zap", "scores,true;HighScores,h1"}, {"gsv", "gogamingo"}},
         "heyzap",
         {"heyzap.start(false)", "heyzap.score(740.9,Points 740.9,h1)", "heyzap.board(h1)"}},
        {{{"zap", "scores,true"}}, "heyzap", {"heyzap.start(false)"}},
        {{{"agc", ""}, {"gsv", "gogamingo"}},
         "amazongamecircle",
         {"gameCircle.create()", "gameCircle.score(HighScores,740)", "gameCircle.board(HighScores)",
          "gameCircle.achievements()"}},
        {{{"agc", "leaderboards whispersync"}}, "amazongamecircle", {}},
        {{{"gsv", "gogamingo"}, {"gog", "g1"}},
         "gogamingo",
         {"gogamingo.createSession(g1,5000,10000)", "gogamingo.checkin(0,0,740.9)",
          "gogamingo.claimScoreUrl()"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::PrintToString(row.settings));
        ContainerRun run(row.settings);
        installRecordingVendors();
        RecordingExtension::install("com.quorvane.gogamingo", "GogamingoExtension");
        run.start();
        run.callHost("submitScore", {"HighScores", 740.9, ""});
        run.callHost("displayScoreboard", {"HighScores"});
        run.callHost("showAchievements");
        run.callHost("hideScoreboard");

        EXPECT_EQ(run.callHost("getGameServicesName"), row.name);
        EXPECT_EQ(run.takeCalls(), row.calls);
        EXPECT_EQ(run.traced("Submit Score of 740.9 to leaderboard:HighScores"), 1);
    }
}

TEST(GameServices, GogamingoChecksInTheLevelThatTheIdNames) {
    ContainerRun run(Settings{{"gsv", "gogamingo"}});
    RecordingExtension::install("com.quorvane.gogamingo", "GogamingoExtension");
    run.start();
    // The number after a lower-case "level" ends at the first character that is no digit, so
    // level12b gives 12 and Level7 gives 0. A bare number counts too, wrapped to 32 bits:
    // 4294967297 is 2^32 + 1 and becomes 1.
    const Settings levels{{"level7", "7"},    {"level", "0"}, {"Level7", "0"},
                          {"level12b", "12"}, {"-3", "-3"},   {"4294967297", "1"}};
    for (const auto& [id, level] : levels) {
        run.callHost("submitScore", {id, 5, ""});
        EXPECT_THAT(run.take("call gogamingo.checkin"), ElementsAre("(" + level + ",0,5)")) << id;
    }
}

TEST(GameServices, ASecondClaimScorePageReplacesTheFirstAndItsReturnLinkClosesIt) {
    ContainerRun run(Settings{{"gsv", "gogamingo"}});
    auto& gogamingo = RecordingExtension::install("com.quorvane.gogamingo", "GogamingoExtension");
    gogamingo.results["claimScoreUrl"] = run.server.address() + "/claim";
    const auto linkTo = [](const std::string& path, const std::string& color) {
        return "<body style='margin:0'><a href='" + path +
               "' style='display:block;height:600px;background:" + color + "'>Go</a>";
    };
    run.server.answer("/claim", {linkTo("/go/sessionExpired", "#f00")});
    run.server.answer("/go/sessionExpired", {linkTo("/go/returnToGame", "#0f0")});
    run.start();
    run.send("qvShowLeaderBoard", {"HighScores"});
    run.send("qvShowLeaderBoard", {"HighScores"});

    run.await([&] { return run.colorAt(500, 500) == 0xFF0000; });
    run.tap(500, 500);
    EXPECT_EQ(run.traced("gogamingo.expireSession()"), 1);
    run.await([&] { return run.colorAt(500, 500) == 0x00FF00; });
    run.tap(500, 500);
    // Had the first page stayed underneath the second, its colour would still show here.
    EXPECT_EQ(run.colorAt(500, 500), 0);
}

}  // namespace qvgamewrapper
