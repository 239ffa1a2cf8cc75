/*
 * Walks the shipped app from its picker into both editions of the game and back, in one long run.
 * Steps are paced by a Player that reads the run's trace, and results are judged by trace counts
 * and exact screenshots. The order matters: the first start of the paid game sets the number of
 * log lines that its restart must repeat, and the first picker screenshot is the measure for each
 * return.
 */
#include <string>

#include "ContainerRun.h"
#include "platform/classic/Pixels.h"
#include "platform/storage/Files.h"
#include "platform/storage/Store.h"
#include "playtest/Player.h"
#include "qvgamewrapper/QVGameWrapper.h"
#include "qvgamewrapper/Start.h"
#include "support/Folders.h"

namespace qvgamewrapper {
namespace {

// In design units, as the player's positions are.
constexpr platform::Point kNameField{620, 58};
constexpr platform::Point kOtherPageButton{-5, 445};
constexpr platform::Point kPaidGameButton{50, 365};
constexpr platform::Point kFreeGameButton{295, 365};
constexpr platform::Point kInterstitialCorner{680, 38};

constexpr int kFramesForTheLids = 60;

/// The shipped app in multi-game mode, with the real games.
class MultiGameRoad : public testing::Test {
protected:
    // Waiting between press and release lets the app see the two as separate steps.
    void tap(platform::Point position) {
        player.press(position);
        player.wait(1);
        player.release();
        player.wait(1);
    }

    /// Returns the number of lines that the game logged while it baked its art.
    int startGame(platform::Point button, const std::string& gameId) {
        // The trace keeps growing over the run, so the lines of this start are found by
        // difference: 12 before and 20 after give 8.
        const int linesBefore = run.traced("API log:");
        tap(button);
        player.until("Game API Ready:");
        EXPECT_EQ(QVGameWrapper::appController().gameWrapper.gameId, gameId);
        return run.traced("API log:") - linesBefore;
    }

    void backOutToThePicker() {
        const int returnsBefore = run.traced("showing picker");
        // The number of screens to leave depends on where the game stands, so it goes back at most
        // three times and stops as soon as the picker is announced.
        for (int screen = 0; screen < 3 && run.traced("showing picker") == returnsBefore; ++screen) {
            player.wait(kFramesForTheLids);
            ContainerRun::input().back();
        }
        player.wait(1);
        // Exactly one more, so a picker shown twice for one return fails too.
        EXPECT_EQ(run.traced("showing picker"), returnsBefore + 1);
    }

    static classic::Pixels screen() { return platform::Application::current().screenshot(); }

    // Compares pixel by pixel with the app's own picture file, at its full size; anything drawn
    // over it makes this false.
    static bool shows(const char* picture, int x, int y) {
        const auto expected = classic::Pixels::decode(platform::readFile(platform::appPath(picture)));
        return screen().cropped({x, y, expected.width(), expected.height()}) == expected;
    }

    // Must stay before `player`, which is built from this run's trace lines.
    support::TestRun run{{.descriptor = platform::readFile(support::appFolder() + "/multi.xml")}};
    playtest::Player player{run.traceLines()};
};

}  // namespace

TEST_F(MultiGameRoad, LeadsFromThePickerThroughBothEditionsAndBack) {
    start();
    player.until("showingAd");
    tap(kNameField);
    ContainerRun::input().type(" One");
    tap(kOtherPageButton);
    // The typed text joins what the field already held, so " One" gives "Player One".
    EXPECT_EQ(platform::Store::open("sel_name")->get("name"), "Player One");
    EXPECT_EQ(run.traced("showing web view:"), 1);
    // Turns back to the first page, which the later screenshots are compared with.
    tap(kOtherPageButton);
    const classic::Pixels picker = screen();

    const int bakeLines = startGame(kPaidGameButton, "com.quorvane.mirelop");
    // With no lines here, the comparison after the restart would hold without proving anything.
    EXPECT_GT(bakeLines, 0);
    backOutToThePicker();
    EXPECT_TRUE(screen() == picker);

    startGame(kFreeGameButton, "com.quorvane.mirelopfree");
    // The ad can be compared only once the lids no longer cover it.
    player.wait(kFramesForTheLids);
    EXPECT_TRUE(shows("ads/house.png", 205, 330));
    // Every third level ends with an interstitial.
    player.play(playtest::parseScript(
        "level 9\n" + platform::readFile(support::sourceFolder() + "/tests/solutions/09.play")));
    // Level 9 is a multiple of three, so solving it has to bring the ad.
    player.until("Showing 3rd Party Ad");
    player.wait(1);
    EXPECT_TRUE(shows("ads/l.png", 0, 0));
    tap(kInterstitialCorner);
    // The tap on the corner must have closed the ad before the way back begins.
    EXPECT_FALSE(shows("ads/l.png", 0, 0));
    backOutToThePicker();
    EXPECT_TRUE(screen() == picker);

    // A module whose statics had survived would find its animations cached, and bake none.
    EXPECT_EQ(startGame(kPaidGameButton, "com.quorvane.mirelop"), bakeLines);
    backOutToThePicker();
    // Going back from the picker itself leaves the app.
    ContainerRun::input().back();
    EXPECT_TRUE(player.hasAppExited());
    // Covers the whole run, so an error at any earlier step fails the test here.
    EXPECT_EQ(run.traced("ERROR"), 0);
}

}  // namespace qvgamewrapper
