/*
 * Loads pages from a loopback server into a WebView on a 200 by 100 stage and judges them by the
 * pixels drawn. Listeners turn the end of a load into the text `outcome`, which the tests wait for
 * and clear, so one view can load many pages in a row. Pointer input goes through the stage, as a
 * drag or, with equal end points, as a click.
 */
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "platform/classic/Stage.h"
#include "platform/classic/StageInput.h"
#include "platform/storage/Files.h"
#include "platform/webview/WebView.h"
#include "support/LoopbackServer.h"
#include "support/TestRun.h"

namespace platform {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kGreen = 0xFF00FF00;
constexpr std::uint32_t kBlue = 0xFF0000FF;

std::string repeated(const std::string& text, int count) {
    std::string all;
    while (count-- > 0) all += text;
    return all;
}

class WebViewTest : public testing::Test {
protected:
    // Both endings of a load land in `outcome`: "complete" or the error's text. The error text
    // must not be empty, since an empty outcome means that the load is still going on.
    WebViewTest() {
        view->setViewPort({0, 0, 200, 100});
        view->setStage(stage.get());
        view->addEventListener(WebView::kComplete, [this] { outcome = "complete"; });
        view->addEventListener(ErrorEvent::kLoadError, [this](ErrorEvent& event) { outcome = event.text; });
        classic::Pixels(20, 20, kGreen).save(storagePath("green.png"));
    }

    std::string awaitOutcome() {
        EXPECT_TRUE(run.runUntil([this] { return !outcome.empty(); }));
        // Empties the outcome as it is returned, so the next wait cannot end on this load's
        // result.
        return std::exchange(outcome, "");
    }

    std::string load(const std::string& html) {
        server.answer("/site/", {.body = html});
        view->loadURL(server.address() + "/site/");
        return awaitOutcome();
    }

    classic::Pixels shown() const {
        classic::Pixels pixels(200, 100);
        pixels.draw(*stage);
        return pixels;
    }

    void drag(Point from, Point to) {
        stage->input().pressPointer(from);
        stage->input().movePointer(to);
        stage->input().releasePointer(to);
    }

    // Members are destroyed in reverse order, so the view and stage go before the run, and the
    // server goes last.
    support::LoopbackServer server;
    support::TestRun run;
    std::shared_ptr<classic::Stage> stage = std::make_shared<classic::Stage>(Size{200, 100});
    std::shared_ptr<WebView> view = std::make_shared<WebView>();
    std::string outcome;
};

TEST_F(WebViewTest, ShowsTextLinkedStylesAndPicturesButNoLocalFile) {
    // The sheet imports itself, so a loader that followed each import blindly would not finish.
    server.answer("/site/look.css", {.body = "@import 'look.css'; body { margin: 0 } p { background: red }"});
    server.answer("/green.png", {.body = readFile(storagePath("green.png"))});
    ASSERT_EQ(
        load("<link rel=stylesheet href=look.css><img src=/green.png><img width=20 height=20 src='file://" +
             storagePath("green.png") + "'><p style='font-size: 40px; margin: 0'>HH</p>"),
        "complete");
    const classic::Pixels pixels = shown();
    EXPECT_EQ(pixels.pixel(10, 10), kGreen);
    EXPECT_EQ(pixels.pixel(30, 10), kWhite);
    EXPECT_EQ(pixels.pixel(190, 45), kRed);
    EXPECT_THAT(pixels.data(), testing::Contains(0xFF000000));
}

TEST_F(WebViewTest, ADragScrollsAndAClickReportsItsLinkBeforeFollowingIt) {
    server.answer("/site/next", {.body = "<body style='background: red'>"});
    ASSERT_EQ(load("<body style='margin: 0'><div style='height: 100px'></div>"
                   "<a href=next style='display: block; height: 50px; background: blue'></a>"),
              "complete");
    std::vector<std::string> locations;
    view->addEventListener(LocationEvent::kLocationChanging, [&](LocationEvent& event) {
        locations.push_back(event.location);
        // Cancels just the first request, so the same click can be seen both blocked and followed.
        if (locations.size() == 1) event.preventDefault();
    });

    // The page is 150 high in a view of 100, so a drag of 90 can scroll it by 50 at most. The
    // link's top moves from 100 to 50: y 45 is still white and 55 is blue.
    drag({50, 95}, {50, 5});
    EXPECT_EQ(shown().pixel(50, 45), kWhite);
    EXPECT_EQ(shown().pixel(50, 55), kBlue);
    drag({50, 75}, {50, 75});
    // Leaves time for a wrongly followed link to load and turn the page red.
    run.runFor(std::chrono::seconds(1));
    EXPECT_THAT(locations, testing::ElementsAre(server.address() + "/site/next"));
    EXPECT_EQ(shown().pixel(50, 55), kBlue);

    drag({50, 75}, {50, 75});
    EXPECT_EQ(awaitOutcome(), "complete");
    EXPECT_EQ(shown().pixel(50, 55), kRed);
}

TEST_F(WebViewTest, APageIsShownWithoutAPictureThatHangs) {
    server.answer("/slow.png", {.isHeld = true});
    EXPECT_EQ(load("<img src=/slow.png>"), "complete");
}

TEST_F(WebViewTest, RubbishIsShownAsItComesAndPagesThatWouldStallTheAppFail) {
    // The length 12 is given because the text holds a zero byte, at which a plain C string would
    // end.
    for (const std::string& html : {std::string(), std::string("\xFF\0<<a href=<", 12),
                                    std::string("<table><td colspan=999999999 style='font-size: 1e9px'>x")}) {
        EXPECT_EQ(load(html), "complete") << html;
    }
    // Each page is cheap to send but costly to lay out or parse, through sheer length, deep
    // nesting or selectors that backtrack. Failing must come as an error text within the wait, and
    // the same view must then take the next page.
    for (const std::string& html :
         {repeated("x", 1 << 20), repeated("<p>", 5000), repeated("<div>", 3000),
          repeated("<div style='float: left'>a ", 50), repeated("<table><td>a b ", 15),
          "<style>q" + repeated(" *", 14) + "{color: red}</style>" + repeated("<div>", 40),
          "<style>" + repeated(":not(,/*{}*/", 3000) + "{color: red}</style>",
          "<style>" + repeated("@media all {", 5000)}) {
        EXPECT_NE(load(html), "complete") << html.substr(0, 30);
    }
}

}  // namespace
}  // namespace platform
