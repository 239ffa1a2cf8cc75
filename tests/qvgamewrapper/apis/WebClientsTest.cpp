/*
 * Tests the two web clients, QVGameDataAPI and QVCoinsAPI, by the requests that reach the loopback
 * server and by what the game's callbacks are given. Most tests call through the host as a game
 * would, while some use the clients directly. Answers are set on the server before the call that
 * fetches them, and replies come in only while the run is driven, so the tests wait for requests,
 * trace lines or a change of state. The coins tests share logIn, which brings the client to a
 * known balance.
 */
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "ContainerRun.h"
#include "qvgamewrapper/apis/QVCoinsAPI.h"
#include "qvgamewrapper/apis/QVGameDataAPI.h"

namespace qvgamewrapper {
namespace {

/// A game's callback, which writes its name and the reply's members to the trace channel.
Value callback(const std::string& name) {
    return Value::Function([name](const Value::List& args) {
        // One line for each member: {"id":1} given to the callback "success" writes "reply success
        // id=1". A reply without members writes nothing, and a call without arguments throws from
        // at(0).
        for (const auto& [key, value] : args.at(0).to<Value::Map>()) {
            platform::trace(std::string("reply ").append(name).append(" ").append(key).append("=").append(
                value.toText()));
        }
        return Value();
    });
}

void logIn(ContainerRun& run) {
    run.server.answer("/api/loginFromDevice",
                      {R"({"auth_hash":"S3CRET","username":"Ann","device_id":"d7","error":null})"});
    run.server.answer("/api/getCurrencySchemas", {R"([{"currency":"gold","prefix":"$","suffix":"g"}])"});
    // The member "junk" is no object and must be passed over without spoiling the entry for gold.
    run.server.answer("/api/balance", {R"({"first":{"currency_id":"gold","amount":5},"junk":3})"});
    run.server.answer("/api/getInstalledApps", {R"([{"app_id":"my.app"}])"});
    run.server.answer("/api/grantAppInstall",
                      {R"({"apps":[{"app_id":"my.app"}],"balance":[{"currency_id":"gems","amount":2}]})"});
    run.callHost("coinsInit", {"my.app", 7});
    // The two balances come from different replies, gold from /api/balance and gems from
    // /api/grantAppInstall, and the currencies from a third. Waiting for all of them means that
    // later checks do not depend on which arrives first.
    run.await([&] {
        return QVCoinsAPI::current().balance.size() == 2 && !QVCoinsAPI::current().currencies.empty();
    });
}

}  // namespace

TEST(QVGameDataAPI, SendsNothingBeforeItsInitAndSaysWhy) {
    // A bare TestRun, with no container that would initialise the client.
    const support::TestRun run;
    EXPECT_NO_THROW(QVGameDataAPI::logStat(1));
    EXPECT_NO_THROW(QVGameDataAPI::subscribe("a@b.test"));
    EXPECT_EQ(run.traced("GameData API not initialized; logStat not sent."), 1);
    EXPECT_EQ(run.traced("GameData API not initialized; subscribe not sent."), 1);
    EXPECT_EQ(run.traced("[APICall]"), 0);
}

TEST(QVGameDataAPI, EncodesItsPairsAndLeavesOutEmptyOnes) {
    ContainerRun run;
    run.start();
    // A plus sign and an ampersand have meanings of their own in a query, so the address arrives
    // whole only if it was encoded. The pairs are compared exactly, so one sent with an empty
    // value would show as an extra.
    run.callHost("gamedataSubscribeEmail", {"a+b&c@d.test"});
    EXPECT_EQ(run.awaitRequests("/api/subscribe")[0], (Settings{{"game_id", "test.app"},
                                                                {"device", "x0000000-00000000"},
                                                                {"context", "desktop"},
                                                                {"email", "a+b&c@d.test"}}));
}

TEST(QVGameDataAPI, AReplyReachesTheRightCallbackOrNone) {
    // An error member makes the reply a failure even when it is null. A bad HTTP status is a
    // failure with an error text of the client's own, and a body that is not JSON reaches neither
    // callback.
    const std::pair<support::LoopbackServer::Answer, Texts> cases[]{
        {{R"({"id":1})"}, {"success id=1"}},
        {{R"({"error":null})"}, {"failure error=null"}},
        {{.status = 503}, {"failure error=HTTP status 503"}},
        {{"<html>"}, {}},
    };
    for (const auto& [answer, replies] : cases) {
        ContainerRun run;
        run.server.answer("/api/logStat", answer);
        run.start();
        run.callHost("gamedataLogStat", {77, "", callback("success"), callback("failure")});
        // The start sends three stats of its own, so the fourth request is the one made here. The
        // wait that follows may run out, since the "<html>" case expects no reply, and its result
        // is therefore ignored.
        run.awaitRequests("/api/logStat", 4);
        (void)run.runUntil([&] { return run.traced("reply ") > 0; }, 5s);
        EXPECT_EQ(run.take("reply "), replies);
    }
}

TEST(QVGameDataAPI, AnEmptyAddressFailsLikeANetworkError) {
    ContainerRun run;
    run.useServer("");
    run.start();
    run.callHost("gamedataLogStat", {77, "", callback("success"), callback("failure")});
    run.awaitTrace("reply failure");
}

TEST(QVGameDataAPI, ReportsUnderTheIdOfTheComboGameThatIsLoaded) {
    ContainerRun run;
    QVGameDataAPI::init("main", "d", "c", true);
    // Unloading with nothing loaded and then loading "b" over "a" are both out of turn, yet
    // together they leave a single "Bad game switch" line.
    QVGameDataAPI::unloadComboGame();
    QVGameDataAPI::comboGameLoaded("a");
    QVGameDataAPI::comboGameLoaded("b");
    // Just short of two seconds, to show that the time is cut to whole seconds: the unload reports
    // "b,1", encoded as b%2C1.
    run.runFor(1999ms);
    QVGameDataAPI::unloadComboGame();

    EXPECT_EQ(run.traced("Bad game switch"), 1);
    // Each load is reported under the id in use before it, so "a" goes out under main and "b"
    // under a. The unload is reported under main again.
    EXPECT_THAT(run.take("[APICall] " + run.server.address() + "/api/logStat?game_id="),
                ElementsAre("main&device=d&context=c&stat=31&data=a", "a&device=d&context=c&stat=31&data=b",
                            "main&device=d&context=c&stat=32&data=b%2C1"));
}

TEST(QVCoinsAPI, LogsInClaimsTheInstallOnceAndKeepsItsAuthOutOfTheTrace) {
    ContainerRun run;
    run.start();
    logIn(run);
    QVCoinsAPI& coins = QVCoinsAPI::current();

    EXPECT_EQ(run.awaitRequests("/api/loginFromDevice")[0],
              (Settings{{"device", run.callHost("getDeviceId").toText()}}));
    // The device and auth come from the login reply, not from the device id that was sent to log
    // in. The 7 is the second argument of coinsInit.
    EXPECT_EQ(run.awaitRequests("/api/grantAppInstall")[0],
              (Settings{{"device", "d7"}, {"auth", "S3CRET"}, {"app_id", "my.app"}, {"game_id", "7"}}));
    EXPECT_EQ(run.callHost("coinsGetUsername"), "Ann");
    EXPECT_EQ(coins.balance, (std::map<std::string, double>{{"gems", 2}, {"gold", 5}}));
    // Gold has a schema with a prefix and a suffix, so 5 becomes "$5g". Gems has none, and its
    // amount stays as it is.
    EXPECT_EQ(coins.formatCurrency("gold", "5"), "$5g");
    EXPECT_EQ(coins.formatCurrency("gems", "2"), "2");
    EXPECT_EQ(run.traced("S3CRET"), 0);

    // logIn has already claimed this app, so the count of traced requests must stay at 1.
    coins.grantAppInstall("my.app");
    EXPECT_EQ(run.traced("/api/grantAppInstall"), 1);
}

TEST(QVCoinsAPI, ATransferNeedsTheLoginAndRefreshesTheBalanceEitherWay) {
    ContainerRun run;
    run.server.answer("/api/grantCurrency", {R"({"ok":true})"});
    run.server.answer("/api/spendCurrency", {R"({"error":"too poor"})"});
    run.start();
    const Value::List transfer{"gold", 3, "why", "when", callback("success"), callback("failure")};
    // Made before the login, so it must be dropped without a request.
    run.callHost("coinsGrant", transfer);
    EXPECT_EQ(run.traced("grantCurrency"), 0);

    logIn(run);
    run.callHost("coinsGrant", transfer);
    run.callHost("coinsSpend", transfer);
    // One balance request belongs to the login and one to each transfer, including the refused
    // one.
    run.awaitRequests("/api/balance", 3);
    EXPECT_THAT(run.take("reply "),
                testing::UnorderedElementsAre("success ok=true", "failure error=too poor"));
    EXPECT_EQ(run.awaitRequests("/api/spendCurrency")[0], (Settings{{"device", "d7"},
                                                                    {"auth", "S3CRET"},
                                                                    {"currency", "gold"},
                                                                    {"amount", "3"},
                                                                    {"reason", "why"},
                                                                    {"trigger", "when"},
                                                                    {"game_id", "7"}}));
}

TEST(QVCoinsAPI, ALoginReplyWithoutAnAuthHashIsAFailure) {
    ContainerRun run;
    // Valid JSON, but an array, so there is no member to read the hash from; the client must stay
    // logged out.
    run.server.answer("/api/loginFromDevice", {"[]"});
    run.start();
    run.callHost("coinsInit", {"my.app", 7});
    run.awaitTrace("no auth_hash");
    EXPECT_EQ(run.callHost("coinsGetLoggedIn"), false);
}

}  // namespace qvgamewrapper
