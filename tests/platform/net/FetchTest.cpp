/*
 * Checks how requests for web addresses and files turn into replies, and which links may go to a
 * browser. A loopback server gives the prepared answers, and files lie in a temporary folder with
 * the app's folder inside it. Replies come through the loop, so the fixture's fetch() starts a
 * request and turns the loop until the reply is there. Requests that must stay without a reply are
 * sent directly, with a callback that fails the test.
 */
#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "platform/net/Browser.h"
#include "platform/net/Fetch.h"
#include "platform/storage/Files.h"
#include "support/LoopbackServer.h"
#include "support/TestRun.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

class FetchTest : public testing::Test {
protected:
    Reply fetch(const Request& request) {
        std::optional<Reply> reply;
        // The object has to live through the wait, since a Fetch that is replaced or destroyed
        // drops its reply.
        const Fetch fetch(request, [&](const Reply& arrived) { reply = arrived; });
        // Even a failure that is known at once, as for an empty address, must not call back from
        // within the constructor.
        EXPECT_FALSE(reply.has_value());
        EXPECT_TRUE(run.runUntil([&] { return reply.has_value(); }));
        return reply.value_or(Reply());
    }

    // The folder comes before the run, whose options read its path.
    support::LoopbackServer server;
    TemporaryFolder folder;
    support::TestRun run{{.appDirectory = folder.path() + "/app"}};
};

TEST_F(FetchTest, FollowsRedirectionsAndPostsForms) {
    server.answer("/old", {.status = 302, .location = "/new"});
    server.answer("/new", {.body = "hello"});
    const Reply reply = fetch({.address = server.address() + "/old"});
    EXPECT_EQ(reply.body, "hello");
    // The reply names the address that was reached in the end, not the one asked for.
    EXPECT_EQ(reply.address, server.address() + "/new");

    // Space, plus, ampersand and equals sign have a meaning of their own in an encoded form, and é
    // takes more than one byte; name and value must come through unchanged.
    fetch({.address = server.address() + "/new", .form = FormFields{{"a b", "+&=é"}}});
    EXPECT_EQ(server.received().back().method, "POST");
    EXPECT_EQ(server.received().back().fields.at("a b"), "+&=é");
}

TEST_F(FetchTest, FailsForWhatItCannotOrMayNotReach) {
    writeFile(appPath("inside.txt"), "inside");
    const std::string secret = folder.path() + "/secret.txt";
    writeFile(secret, "secret");
    // One byte more than the limit of 100 set below.
    server.answer("/long", {.body = std::string(101, 'x')});
    server.answer("/toFile", {.status = 302, .location = "file://" + secret});

    // Between them these lack an answer, go over the limit, or ask for more than their reach
    // allows. A redirection from the web may not lead to a file, and an app file may be reached
    // neither by default nor by climbing out of the folder. The last one would succeed with web
    // reach, as it sets no limit.
    const Request requests[] = {{server.address() + "/missing"},
                                {support::LoopbackServer::refusingAddress()},
                                {.address = server.address() + "/long", .maxBytes = 100},
                                {server.address() + "/toFile"},
                                {""},
                                {"inside.txt"},
                                {"../secret.txt", Reach::webAndAppFiles},
                                {secret, Reach::webAndAppFiles},
                                {"file://" + secret, Reach::webAndAppFiles},
                                {"missing.txt", Reach::files},
                                {server.address() + "/long", Reach::files}};
    for (const Request& request : requests) EXPECT_TRUE(fetch(request).error.has_value()) << request.address;
    // The same file with the right reach, which shows that the refusal above was not for want of
    // the file.
    EXPECT_EQ(fetch({"inside.txt", Reach::webAndAppFiles}).body, "inside");
}

TEST_F(FetchTest, AHangingServerHoldsUpNothingAndLateRepliesAreDropped) {
    server.answer("/slow", {.isHeld = true});
    server.answer("/quick", {.body = "quick"});
    const auto mustNotCome = [](const Reply&) { ADD_FAILURE(); };
    Fetch abandoned({server.address() + "/slow"}, mustNotCome);
    Domain domain;
    {
        // A request made by send() gives back nothing to hold, so it is tied to the domain in
        // scope and ends with it.
        const Domain::Scope scope(domain);
        Fetch::send({server.address() + "/slow"}, mustNotCome);
    }
    // Both slow requests are still open while this one is answered.
    EXPECT_EQ(fetch({server.address() + "/quick"}).body, "quick");
    // Both requests are given up before the server lets go of its answers; the second that follows
    // gives a late reply time to show itself.
    abandoned = {};
    domain.stop();
    server.releaseHeld();
    run.runFor(1s);
}

TEST(BrowserTest, OpensOnlyWebAndStoreLinks) {
    support::TestRun run;
    // The scheme is compared without regard to case, and a leading space or a control character
    // anywhere is enough for a refusal. The DEL case is written as two literals because a b
    // straight after \x7F would be read as part of the number.
    const struct {
        const char* link;
        bool isOpened;
    } cases[] = {
        {"https://example.org/a b", true},
        {"HTTP://example.org", true},
        {"market://details?id=x", true},
        {"amzn://apps/android?p=x", true},
        {"nookdetails://12", true},
        {"nabidetails://x", true},
        {"appplace://x", true},
        {"smb://host/share", false},
        {"sftp://host/file", false},
        {"ssh://host", false},
        {"mailto:team@example.org", false},
        {"FILE:///etc/passwd", false},
        {" javascript://x", false},
        {"JavaScript:x://y", false},
        {"data://x", false},
        {"--help://x", false},
        {"/etc/passwd", false},
        {"example.org", false},
        {"://x", false},
        {"", false},
        {"http://a\nb", false},
        {"https://a\x7F"
         "b",
         false},
    };
    for (const auto& [link, isOpened] : cases) {
        EXPECT_EQ(openInBrowser(link), isOpened) << link;
        EXPECT_EQ(run.traceLines().back(),
                  (isOpened ? "browser: " : "browser refused: ") + std::string(link));
    }
}

}  // namespace
}  // namespace platform
