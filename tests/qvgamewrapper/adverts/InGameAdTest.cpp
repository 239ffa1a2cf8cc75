/*
 * Drives the advert box through the game's own commands, from fetching the feed to showing,
 * rotating, tapping and removing adverts. The feed comes from the loopback server, with a local
 * file to fall back on. Every picture has a single colour, so one pixel tells which advert is on
 * the stage, and blue means the local one. Replies and pictures arrive while the loop runs, so the
 * tests wait for a request, a trace line or a short time before they look.
 */
#include <cstdint>
#include <string>
#include <utility>

#include "ContainerRun.h"
#include "Recorders.h"
#include "platform/classic/Pixels.h"
#include "platform/storage/Files.h"
#include "qvgamewrapper/QVGameWrapper.h"
#include "qvgamewrapper/adverts/InGameAd.h"
#include "qvgamewrapper/context/AppContext.h"
#include "qvgamewrapper/startup/Startup.h"

namespace qvgamewrapper {
namespace {

constexpr const char* kFeed = "/selector/ads/";
constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

void savePicture(const std::string& path, std::uint32_t color) {
    // Adds full opacity to a plain RGB colour: 0xFF0000 is saved as 0xFFFF0000.
    classic::Pixels(300, 250, 0xFF000000 | color).save(path);
}

std::string advert(const std::string& id, const std::string& image) {
    // The id and the image are pasted in unescaped, so neither may hold an apostrophe or an
    // ampersand. The id also ends the link, by which a test can tell which advert was tapped.
    return "<advert id='" + id + "' imageUrl='" + image + "' link='http://shop.test/" + id + "'/>";
}

/// Starts with a local advert that is blue, and a red and a green picture among the app's files.
void startWithFeed(ContainerRun& run, const support::LoopbackServer::Answer& feed) {
    savePicture(run.pathOf("red.png"), kRed);
    savePicture(run.pathOf("green.png"), kGreen);
    savePicture(run.pathOf("blue.png"), kBlue);
    run.writeFile("ads/adverts-desktop.xml", "<adverts>" + advert("local", "blue.png") + "</adverts>");
    run.server.answer(kFeed, feed);
    run.start();
    // Clears the stats of the start itself, so that later checks see only those of the adverts.
    run.takeStats();
}

}  // namespace

TEST(InGameAd, RotatesTheFeedsAdvertsAndFollowsTheTappedOne) {
    ContainerRun run(Settings{{"ovr", "other.game"}});
    startWithFeed(run, {"<adverts>" + advert("1", run.server.address() + "/1.png") +
                        advert("2", "green.png") + "</adverts>"});
    run.server.answer("/1.png", {platform::readFile(run.pathOf("red.png"))});

    // The fraction is cut off, not rounded: 205.9 puts the left edge at 205, so pixel 205 is red
    // while 204 is still empty.
    run.send("qvShowAd", {205.9, 330.0});
    EXPECT_EQ(run.awaitRequests(kFeed)[0], (Settings{{"d", "desktop"}, {"g", "other.game"}}));
    run.await([&] { return run.colorAt(205, 330) == kRed; });
    EXPECT_EQ(run.colorAt(204, 330), 0);
    run.send("qvShowNextAd");
    EXPECT_EQ(run.colorAt(205, 330), kGreen);
    // The feed has two adverts, so this second step comes round to the first again. The tap at
    // 300, 400 lies inside the box, which spans 205 to 505 and 330 to 580, and therefore opens the
    // link of advert 1.
    run.send("qvShowNextAd");
    run.tap(300, 400);
    EXPECT_THAT(run.takeStats(), ElementsAre("9", "5&data=1", "6&data=shop.test%2F1"));
    EXPECT_THAT(run.takeLinks(), ElementsAre("http://shop.test/1"));

    // Showing the advert elsewhere must also clear its old place.
    run.send("qvShowAd", {600, 0});
    EXPECT_EQ(run.colorAt(205, 330), 0);
    run.send("qvRemoveAd");
    run.send("qvShowNextAd");
}

TEST(InGameAd, FallsBackOnTheLocalFileUnlessTheFeedIsMalformed) {
    // An error status, an empty list and a body of more than a million characters each lead to the
    // blue local advert, even though the long body is well formed. The last feed lacks its closing
    // tag and gives no advert at all, hence colour 0 and no stat.
    const std::pair<support::LoopbackServer::Answer, std::uint32_t> cases[]{
        {{.status = 500}, kBlue},
        {{"<adverts/>"}, kBlue},
        {{"<adverts>" + std::string(1'000'000, ' ') + advert("1", "red.png") + "</adverts>"}, kBlue},
        {{"<adverts>" + advert("1", "red.png")}, 0},
    };
    for (const auto& [feed, color] : cases) {
        // Cut short because one of the bodies is over a million characters long.
        SCOPED_TRACE(feed.body.substr(0, 20));
        ContainerRun run;
        startWithFeed(run, feed);
        run.send("qvShowAd", {0, 0});
        run.awaitTrace("Ad Loaded successfully.");
        run.runFor(1ms);
        EXPECT_EQ(run.colorAt(10, 10), color);
        EXPECT_EQ(run.takeStats().size(), color == 0 ? 0 : 1);
    }
}

TEST(InGameAd, ReadsAnEmptyLocalFileOnlyOnce) {
    ContainerRun run(Settings{{"loc", "true"}});
    run.writeFile("ads/adverts-desktop.xml", "<adverts/>");
    run.start();
    run.send("qvShowAd", {0, 0});
    // The list in use is already the local file, so falling back on it again would repeat without
    // end. The wait gives a second reading time to show up in the count.
    run.runFor(100ms);
    EXPECT_EQ(run.traced("Ad Loaded successfully."), 1);
}

TEST(InGameAd, AFeedsPictureIsNeitherAFileOutsideTheAppNorCode) {
    const platform::TemporaryFolder outside;
    const std::string secret = outside.path() + "/secret.png";
    savePicture(secret, kRed);
    // The same red picture is addressed by its plain path, as a file URL and by climbing out of
    // the app's folder; two module names follow. Any red pixel would mean that a picture from
    // outside had been loaded.
    const Texts addresses{secret, "file://" + secret, "../../../../../../.." + secret, "game.module",
                          "combopicker.module"};

    ContainerRun run;
    std::string feed;
    for (const std::string& address : addresses) feed += advert("1", address);
    startWithFeed(run, {"<adverts>" + feed + "</adverts>"});
    run.send("qvShowAd", {0, 0});
    run.awaitTrace("showingAd");
    // The feed lists its adverts in the order of addresses, so each qvShowNextAd at the end of a
    // turn moves on to the address that the next turn checks.
    for (const std::string& address : addresses) {
        run.runFor(1ms);
        run.tap(10, 10);
        EXPECT_EQ(run.colorAt(10, 10), 0) << address;
        EXPECT_EQ(run.takeLinks().size(), 1) << "A blank advert still takes taps.";
        run.send("qvShowNextAd");
    }
}

TEST(InGameAd, ScalesWithAForcedStageAndWithTheAdvertScale) {
    ContainerRun run({{"stg", "noScaleForced"}, {"ads", "0.5"}, {"loc", "true"}},
                     {.screenSize = {2048, 1200}});
    startWithFeed(run, {});
    run.send("qvShowAd", {205, 330});
    run.runFor(1ms);
    // The screen is twice 1024 by 600, so the position doubles from 205, 330 to 410, 660. The size
    // doubles too but is then halved by the advert scale: 300 * 2 * 0.5 = 300 and 250 * 2 * 0.5 =
    // 250. The advert scale thus leaves the position alone.
    EXPECT_EQ(run.stage().getChildAt(1)->bounds(run.stage().getChildAt(1)->matrix()),
              (platform::Rect{410, 660, 300, 250}));
}

TEST(InGameAd, ALateReplyFillsAHiddenBoxUnseenAndIsDroppedForOneThatHasGone) {
    ContainerRun run;
    startWithFeed(run, {.body = "<adverts>" + advert("1", "red.png") + "</adverts>", .isHeld = true});
    // A second box, made directly so that it outlives the quit. It uses the run's stage and must
    // therefore be declared after the run, to be destroyed before it.
    InGameAd hidden(run.stage(), run.controller().gameWrapper.startup(), "id", {});
    hidden.loadAndShowAd({0, 0});
    run.send("qvShowAd", {500, 0});
    // Both requests must be under way before one box is hidden and the other goes; otherwise the
    // replies would not be late ones.
    run.awaitRequests(kFeed, 2);

    hidden.hideAd();
    run.controller().quitGame();
    run.server.releaseHeld();
    run.awaitTrace("Creating ad rotator..");
    run.runFor(100ms);
    EXPECT_EQ(run.colorAt(10, 10), 0);
    EXPECT_EQ(run.colorAt(510, 10), 0);
    // The picture was loaded while the box was hidden, so it shows at once, without another wait.
    hidden.showAd();
    EXPECT_EQ(run.colorAt(10, 10), kRed);
}

TEST(InGameAd, TheAdvertNetworkTakesTheFeedsPlace) {
    ContainerRun run(Settings{{"cpm", "true"}});
    installRecordingVendors();
    startWithFeed(run, {});
    run.send("qvShowAd", {0, 0});
    EXPECT_THAT(run.takeCalls(), ElementsAre("cpmStar.load(1111,2222)"));
    // The colour of the CpmStar recorder's sprite, which shows that the returned advert really was
    // placed on the stage.
    EXPECT_EQ(run.colorAt(10, 10), 0x123456);
    EXPECT_THAT(run.takeStats(), IsEmpty());
}

}  // namespace qvgamewrapper
