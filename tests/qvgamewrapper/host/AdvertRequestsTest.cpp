/*
 * Checks which advert network or placeholder screen answers a request, by starting a container for
 * each set of settings and reading recorded calls, trace lines and pixels. The shared helper
 * installs the recorders, starts the run and then empties the call list, so that start-up calls do
 * not head the lists compared later. Time moves on through runFor, which also lets a new screen
 * appear before its colour is read. A colour of 0 means that nothing is shown at that point.
 */
#include <string>
#include <utility>

#include "ContainerRun.h"
#include "Recorders.h"

namespace qvgamewrapper {
namespace {

void startWithRecorders(ContainerRun& run) {
    installRecordingVendors();
    RecordingExtension::install("com.quorvane.chartboost", "ChartBoost");
    RecordingExtension::install("com.quorvane.pocketchange", "PocketChangeExtension");
    run.start();
    run.takeCalls();
}

}  // namespace

TEST(AdvertRequests, AnInterstitialGoesToTheFirstNetworkInUse) {
    Settings settings{{"ctx", "amazon"}, {"rat", "1"},   {"adm", "unit"}, {"zap", "ads,true"},
                      {"adb", "true"},   {"apb", "bee"}, {"cbi", "id"}};
    // Each row's setting is taken away for the rows after it.
    const std::pair<const char*, Texts> chain[]{
        {"rat", {"rateBox.increment()"}},
        {"adm", {"adMob.show()"}},
        {"zap", {"heyzap.show()"}},
        {"adb", {"adBuddiz.show(here)"}},
        {"apb", {"appebee.show(bee,4)", "chartboost.showInterstitial(here)"}},
        {"cbi", {"chartboost.showInterstitial(here)"}},
        {"", {}},
    };
    // Appebee does not end the chain: its row expects a Chartboost call as well, whereas the
    // networks before it answer alone. The last row has no network left and an empty key, so its
    // erase removes nothing.
    for (const auto& [key, calls] : chain) {
        ContainerRun run(settings);
        startWithRecorders(run);
        run.callHost("showAdvertisement", {"here"});
        EXPECT_EQ(run.takeCalls(), calls) << key;
        settings.erase(key);
    }
}

TEST(AdvertRequests, OnlyTheRequestThatBringsUpTheRatePromptShowsNoAdvert) {
    // With a limit of 3, the custom command counts 1 and the first request counts 2, which still
    // shows an advert without a place. The request named "due" reaches 3 and gives way to the
    // prompt, so its name is missing from the calls. The custom command after it brings an advert
    // again.
    ContainerRun run({{"ctx", "amazon"}, {"rat", "3"}, {"cbi", "id"}});
    startWithRecorders(run);
    run.send("customCommand", {"incrementRateBox"});
    run.callHost("showAdvertisement");
    run.callHost("showAdvertisement", {"due"});
    run.send("customCommand", {"show3rdpartyad"});
    EXPECT_THAT(run.take("call chartboost.showInterstitial"), ElementsAre("()", "(gameEndScreen)"));
}

TEST(AdvertRequests, ChartBoostAndPlayHavenShareTheRequests) {
    ContainerRun run({{"ctx", "amazon"}, {"cbi", "id"}, {"pht", "token"}});
    startWithRecorders(run);
    for (int i = 0; i < 200; ++i) run.callHost("showAdvertisement");
    // If each request is an even random choice, 200 of them have a standard deviation of about 7,
    // so a margin of 25 is some 3.5 deviations and rarely fails by chance. The total below shows
    // one call per request, with none lost or doubled.
    EXPECT_NEAR(run.traced("playHaven.content(show_ad_default)"), 100, 25);
    EXPECT_EQ(run.takeCalls().size(), 200);
}

TEST(AdvertRequests, AGameLoadMayBringAnAdvertAndAReward) {
    ContainerRun run({{"ctx", "amazon"}, {"cbi", "id"}, {"gsa", "true"}, {"pcm", "id"}, {"pcs", "true"}});
    // The recorders are installed by hand because startWithRecorders would throw away the start-up
    // calls, and those are what this test looks at.
    RecordingExtension::install("com.quorvane.chartboost", "ChartBoost");
    RecordingExtension::install("com.quorvane.pocketchange", "PocketChangeExtension");
    run.start();
    EXPECT_THAT(run.takeCalls(), ElementsAre(testing::_, testing::_, "chartboost.showInterstitial(gameStart)",
                                             "pocketchange.showPocketChangeRewards()"));
}

TEST(AdvertRequests, AnAdvertBoxBringsAnInterstitialAtMostOnceIn45Seconds) {
    ContainerRun run({{"gas", "true"}, {"loc", "true"}});
    startWithRecorders(run);
    // The requests come at 0, 30, 45 and 45.001 seconds. Exactly 45 seconds is still too soon, and
    // one millisecond more is enough. The refused requests do not restart the interval, or the one
    // at 45 seconds would block the last.
    const std::pair<platform::Duration, int> steps[]{{0s, 1}, {30s, 1}, {15s, 1}, {1ms, 2}};
    for (const auto& [wait, total] : steps) {
        run.runFor(wait);
        run.send("qvShowAd", {0, 0});
        EXPECT_EQ(run.traced("showInterstitial(sycedWithInternal)"), total);
    }
}

TEST(AdvertRequests, EachPlatformShowsAScreenOfItsOwnOrAsksThePartner) {
    struct Case {
        const char* context;
        const char* operation;
        bool showsScreen;
        Texts calls;
    };
    const Case cases[]{
        {"desktop", "showAdvertisement", true, {}},
        {"nook", "showAdvertisement", true, {}},
        {"desktop", "chartBoostShowInterstitial", true, {}},
        {"nook", "chartBoostShowInterstitial", false, {"chartboost.showInterstitial()"}},
        {"nook", "chartBoostShowMoreApps", false, {"chartboost.showMoreApps()"}},
        {"desktop", "showRewardScreen", true, {}},
        {"ark", "showRewardScreen", false, {}},
        {"googleplay", "showRewardScreen", false, {"pocketchange.showPocketChangeRewards()"}},
        {"desktop", "showShopScreen", true, {"giftiz.buttonClicked()"}},
        {"appworld", "showShopScreen", true, {"giftiz.buttonClicked()"}},
        {"googleplay",
         "showShopScreen",
         false,
         {"pocketchange.showPocketChangeShop()", "giftiz.buttonClicked()"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.context) + " " + row.operation);
        ContainerRun run({{"ctx", row.context}, {"cbi", "id"}, {"pcm", "id"}, {"gif", "true"}});
        startWithRecorders(run);
        run.callHost(row.operation);
        run.runFor(1ms);
        EXPECT_EQ(run.takeCalls(), row.calls);
        EXPECT_EQ(run.colorAt(512, 300) != 0, row.showsScreen);
        // One tap must close whichever screen came up. Where none did, as for the rewards on ark,
        // the tap must not bring one up either.
        run.tap(512, 300);
        EXPECT_EQ(run.colorAt(512, 300), 0);
    }
}

TEST(AdvertRequests, ThePlaceholderClosesInItsCornerAndOpensTheLinkInItsMiddle) {
    struct Case {
        platform::Size screen;
        platform::Point tap;
        bool closes;
        bool opens;
    };
    // On the wide screen the closing corner begins somewhere between x 900 and 950 and ends above
    // y 300. A tap in the middle does both: it opens the link and closes the screen. Taps
    // elsewhere near the edge do neither, and the upright screen keeps the same pattern.
    const Case cases[]{
        {{1024, 600}, {950, 50}, true, false},   {{1024, 600}, {500, 300}, true, true},
        {{1024, 600}, {950, 300}, false, false}, {{1024, 600}, {900, 50}, false, false},
        {{600, 1024}, {550, 50}, true, false},   {{600, 1024}, {300, 800}, true, true},
        {{600, 1024}, {30, 500}, false, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << row.tap.x << "," << row.tap.y);
        ContainerRun run({{"lnk", "http://shop.test/"}}, {.screenSize = row.screen});
        run.start();
        run.callHost("showAdvertisement");
        run.runFor(1ms);
        run.tap(row.tap.x, row.tap.y);
        // The point 300,300 lies inside both screen sizes, so one check serves all rows.
        EXPECT_EQ(run.colorAt(300, 300) == 0, row.closes);
        EXPECT_EQ(run.takeLinks().size(), row.opens ? 1 : 0);
    }
}

TEST(AdvertRequests, TheRewardsOverlayComesAndGoesWithTheAdvertBox) {
    ContainerRun run({{"pco", "20,470"}, {"pcm", "id"}});
    startWithRecorders(run);
    for (int round = 0; round < 2; ++round) {
        // The second round proves that the overlay can return after a removal, and that one tap
        // then still makes one call and not two.
        run.send("qvRemoveAd");
        EXPECT_EQ(run.colorAt(95, 551), 0);
        run.send("qvShowAd", {400, 0});
        run.runFor(1ms);
        run.tap(95, 551);
        EXPECT_THAT(run.takeCalls(), ElementsAre("pocketchange.showPocketChangeShop()"));
    }
    // Both taps are 75 to the right of the 20,470 in the setting. The one 81 below it opens the
    // shop, and this one, 25 below it, requests the rewards page.
    run.tap(95, 495);
    run.awaitRequests("/rewards/v/2/desktop/test.game/");
}

}  // namespace qvgamewrapper
