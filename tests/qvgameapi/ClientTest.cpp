/*
 * Exercises the QVGameAPI client from the game's side, against a host object whose operations each
 * test defines. The fixture's bind() plays the container: it hands over the host and a receiver
 * that records every command as one line of text. The tests then compare these lines, the values
 * returned and the errors thrown. Calls out of turn throw, whereas a host operation that fails
 * counts as no answer.
 */
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <gmock/gmock.h>

#include "platform/runtime/Application.h"
#include "platform/runtime/NamedObject.h"
#include "qvgameapi/QVGameAPI.h"
#include "support/TestRun.h"

namespace qvgameapi {
namespace {

using platform::Value;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

// A listener added past the client's record would stay after its disposal, on code that is unloaded.
static_assert(!std::is_convertible_v<QVGameAPI*, platform::EventDispatcher*>);

class Client : public testing::Test {
protected:
    std::shared_ptr<QVGameAPI> create() {
        return QVGameAPI::create(platform::Application::current().stage(), "id");
    }

    void bind() {
        // The host is put in place before the client is told that the container is ready. The
        // receiver joins a whole call into one text, such as "qvShowAd,id,205,330.5".
        QVGameAPI::wrapperAPI = host;
        QVGameAPI::__containerReady([this](const Value::List& call) {
            calls.push_back(Value(call).toText());
            return Value();
        });
    }

    support::TestRun run;
    Value::Object host = platform::NamedObject::create();
    std::vector<std::string> calls;
};

// Matches the complete message, so a change of wording in the client breaks these tests.
auto failsWith(const char* message) {
    return ThrowsMessage<std::logic_error>(StrEq(message));
}

TEST_F(Client, RefusesWhatComesOutOfTurn) {
    const auto isNotInitialized = failsWith("QVGameAPI Not initialized; call create(Stage,gameId).");
    EXPECT_THAT([] { QVGameAPI::gameReady(); }, isNotInitialized);
    EXPECT_THAT([] { QVGameAPI(platform::Application::current().stage(), "id"); },
                failsWith("Initialize QVGameAPI with QVGameAPI.create(Stage,gameId)."));

    const auto api = create();
    EXPECT_THAT([this] { create(); }, failsWith("QVGameAPI Already Initialized."));
    // The client exists by now but no container is bound, which is a different refusal from the
    // one before create().
    EXPECT_THAT([] { QVGameAPI::log("early"); },
                failsWith("API not ready; wait for QVGameEvent.CONTAINER_READY."));
    // Types are matched by case: "MAX" is refused, although "max" is what the default sends.
    EXPECT_THAT(
        [&] { api->submitStat("laps", 1, true, "MAX"); },
        failsWith("Invalid stat type.  Valid types are QVGameAPI.STAT_TYPE_MIN, QVGameAPI.STAT_TYPE_MAX, "
                  "QVGameAPI.STAT_TYPE_REPLACE"));

    // Disposal takes the client back to its first state, so calls are refused as they were before
    // create().
    QVGameAPI::__dispose();
    EXPECT_THAT([] { QVGameAPI::hideScoreboard(); }, isNotInitialized);
}

TEST_F(Client, SendsCommandsWithItsIdAndTheirDefaults) {
    // Binds before creating, the reverse of the tests below; the commands go out without gameReady
    // having been called.
    bind();
    const auto api = create();
    api->submitStat("laps", 3);
    api->showLeaderboard("Best");
    QVGameAPI::showAd(205, 330.5);
    QVGameAPI::openAppPurchasePage("a.b");
    QVGameAPI::showMoreGames();
    // The id follows the command's name in each line. The first call gave only "laps" and 3, so
    // true and max are defaults; the last ends in a comma because its final element has an empty
    // text.
    EXPECT_THAT(calls, ElementsAre("qvReceiveStat,id,laps,3,true,max", "qvShowLeaderBoard,id,Best",
                                   "qvShowAd,id,205,330.5", "openAppPurchasePage,id,a.b",
                                   "qvRequestShowMoreGames,id,"));
}

TEST_F(Client, TakesAnyFailureOfAnOperationForNoAnswer) {
    create();
    // No host is bound yet, and the question is answered with false instead of an exception.
    EXPECT_FALSE(QVGameAPI::usingGameServices());

    bind();
    host->defineOperation("isPackageInstalled", [](const std::string& id) { return id == "a.b"; });
    // Takes no argument but is called with one, so the call fails and its true is not seen.
    host->defineOperation("hasAchievement", [] { return true; });
    host->defineOperation("getGameServicesName", []() -> std::string { throw std::runtime_error("broken"); });
    // An empty name yields the number 5, which is not a text and so counts as no answer; "a"
    // yields "/a".
    host->defineOperation(
        "getFilePath", [](const std::string& name) { return name.empty() ? Value(5) : Value("/" + name); });
    EXPECT_TRUE(QVGameAPI::isPackageInstalled("a.b"));
    EXPECT_FALSE(QVGameAPI::hasAchievement("one argument too many"));
    EXPECT_EQ(QVGameAPI::getGameServicesName(), std::nullopt);
    EXPECT_EQ(QVGameAPI::getFilePath("a"), "/a");
    EXPECT_EQ(QVGameAPI::getFilePath(""), std::nullopt);
    // The host defines no operation for this call or the next, which must not throw either.
    EXPECT_EQ(QVGameAPI::coins.username(), std::nullopt);
    EXPECT_NO_THROW(QVGameAPI::hideRewardsOverlay());
}

TEST_F(Client, HandsAServiceItsReplyHandlers) {
    create();
    bind();
    Value::Function answer;
    host->defineOperation("gamedataLogStat", [&](int, const std::string&, const Value::Function& onSuccess,
                                                 const Value& onFailure) {
        // logStat is given no failure handler, so the host must see none in that place. The
        // success handler is kept and called after the operation has returned, like a late reply.
        if (onFailure.isNone()) answer = onSuccess;
    });
    QVGameAPI::gamedata->logStat(7, "", [this](const Value& reply) { calls.push_back(reply.toText()); });
    answer({"done"});
    EXPECT_THAT(calls, ElementsAre("done"));
}

TEST_F(Client, TurnsKnownMessagesIntoEventsUntilItsListenersAreGone) {
    const auto api = create();
    // Messages are dropped until the game has said that it is ready.
    QVGameAPI::gameReady();
    const QVGameAPI::Listener listener([this](QVGameEvent& event) { calls.push_back(event.toString()); });
    // GAME_RESUMED is added twice but removed once below. As its message then reaches nobody, the
    // second adding must not have counted.
    for (const auto type : {QVGameEvent::GAME_RESUMED, QVGameEvent::GAME_RESUMED, QVGameEvent::GAME_PAUSING,
                            QVGameEvent::CONTAINER_READY}) {
        api->addEventListener(type, listener);
    }
    // Nothing else holds this lambda, so the weak registration must have lapsed before the message
    // arrives.
    QVGameAPI::addEventListener(QVGameEvent::GAME_PAUSING, [] { ADD_FAILURE() << "kept a weak listener"; },
                                {.weak = true});
    api->removeEventListener(QVGameEvent::GAME_RESUMED, listener);
    for (const char* message : {"qvwGameResumed", "qvwGamePausing", "qvwContainerReady"})
        QVGameAPI::__onContainerMessage(message, {0});
    // One event from three messages: the resumed listener was removed, and "qvwContainerReady" is
    // not passed on as an event.
    EXPECT_THAT(
        calls,
        ElementsAre("[QVGameEvent type=\"qvwGamePausing\" bubbles=false cancelable=false eventPhase=2]"));

    QVGameAPI::__dispose();
    EXPECT_FALSE(api->hasEventListener(QVGameEvent::GAME_PAUSING));
}

}  // namespace
}  // namespace qvgameapi
