/*
 * Opens the page of more games from a game's command and checks its address, its links and the
 * ways to close it. The run's server supplies the page and can hold a reply back, which lets a
 * test act while the page is still loading. Colours tell the stages apart: grey while waiting, the
 * link's colour once loaded, and 0 after closing.
 */
#include <cstdint>
#include <string>
#include <utility>

#include "ContainerRun.h"

namespace qvgamewrapper {
namespace {

constexpr const char* kPath = "/v/2/googleplay/test.game/";
// The same colour as the #0ff of the link below, so the two must change together.
constexpr std::uint32_t kPageColor = 0x00FFFF;
constexpr std::uint32_t kGrey = 0xCCCCCC;

/// A page that is one link.
std::string pageLinkingTo(const std::string& address) {
    return "<body style='margin:0'><a href='" + address +
           "' style='display:block;height:600px;background:#0ff'>Go</a></body>";
}

void openPage(ContainerRun& run) {
    run.start();
    // Cleared so that later counts cover what happens after the page was requested.
    run.traceLines().clear();
    run.send("qvRequestShowMoreGames");
}

}  // namespace

TEST(MoreGamesShim, BuildsItsAddressFromPlatformGameAndDeveloper) {
    // The developer "default" is left out of the address, and any ovr value takes the place of the
    // game's own id.
    const std::pair<Settings, const char*> cases[]{
        {{{"dev", "default"}}, "/v/2/desktop/test.game/"},
        {{{"dev", "x"}, {"ovr", "other"}}, "/v/2/desktop/other/x/"},
    };
    for (const auto& [settings, path] : cases) {
        ContainerRun run(settings);
        openPage(run);
        run.awaitRequests(path);
        EXPECT_THAT(run.takeStats(), ElementsAre("3"));
    }
}

TEST(MoreGamesShim, ALinkClosesThePageOrGoesToTheURLHandler) {
    // The closing address is matched without regard to case, and its final slash is optional. With
    // https it is an ordinary link: it goes to the handler and the page stays.
    const std::pair<const char*, bool> cases[]{{"WRAPPER://CLOSE/", true},
                                               {"http://wrapper.close", true},
                                               {"http://wrapper.close/", true},
                                               {"https://wrapper.close/", false}};
    for (const auto& [link, closes] : cases) {
        SCOPED_TRACE(link);
        ContainerRun run(Settings{{"ctx", "googleplay"}});
        run.server.answer(kPath, {pageLinkingTo(link)});
        openPage(run);
        EXPECT_EQ(run.colorAt(500, 500), kGrey);
        run.await([&] { return run.colorAt(500, 500) == kPageColor; });

        run.tap(500, 500);
        EXPECT_EQ(run.colorAt(500, 500), closes ? 0 : kPageColor);
        EXPECT_EQ(run.traced("qvwMoreGamesDismissed"), closes ? 1 : 0);
        EXPECT_EQ(run.takeLinks(), closes ? Texts() : Texts{link});
    }
}

TEST(MoreGamesShim, ATapClosesItOnlyOnceItsPageHasFailed) {
    ContainerRun run(Settings{{"ctx", "googleplay"}});
    run.server.answer(kPath, {.status = 500, .isHeld = true});
    openPage(run);
    // The reply is still held, so this tap must do nothing. After the failure the same tap closes
    // the page, which would otherwise leave the player stuck on grey.
    run.tap(512, 300);
    EXPECT_EQ(run.colorAt(5, 5), kGrey);

    run.server.releaseHeld();
    run.runFor(10s);
    run.tap(512, 300);
    EXPECT_EQ(run.colorAt(5, 5), 0);
}

TEST(MoreGamesShim, APageThatArrivesAfterTheCloseShowsNothing) {
    ContainerRun run(Settings{{"ctx", "googleplay"}});
    run.server.answer(kPath, {.body = pageLinkingTo("a"), .isHeld = true});
    openPage(run);
    // Makes sure that the request is under way before the back key closes the page, so that the
    // released reply really does arrive late.
    run.awaitRequests(kPath);
    run.input().back();
    run.server.releaseHeld();
    run.runFor(500ms);
    EXPECT_EQ(run.colorAt(500, 500), 0);
}

}  // namespace qvgamewrapper
