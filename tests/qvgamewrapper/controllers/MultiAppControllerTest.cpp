#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "ContainerRun.h"
#include "Recorders.h"
#include "platform/classic/SymbolLibrary.h"
#include "platform/classic/TextField.h"
#include "platform/storage/Store.h"
#include "qvgamewrapper/QVGameWrapper.h"

namespace qvgamewrapper {
namespace {

constexpr std::uint32_t kPickerColor = 0x336699;
constexpr std::uint32_t kNewsColor = 0xFF00FF;

// Buttons are 50 by 50 and stand in the top row. The first page is also the first child, so it is walked
// twice.
constexpr std::string_view kPicker = R"(symbol root
  group name=page_1
    place box.svg name=btn_loadgame_game_extra
    place box.svg name=btn_showpage_2 x=100
    place box.svg name=btn_showpage_9 x=200
    place box.svg name=btn_moregames x=300
    place box.svg name=btn_openapppurchasepage_com.quorvane.mirelop x=400
    place box.svg name=btn_showPocketChangeShop x=500
    place box.svg name=content_ad300x250_picker x=700 y=300
  group name=page_2 visible=false
    place box.svg name=btn_loadgame_gamefree
    place box.svg name=btn_showpage_1 x=100
    place box.svg name=btn_moregames_from.picker x=300
    place box.svg name=btn_quit x=600
    place box.svg name=content_webview_news y=300 scale=4
  text "" name=txt_deviceId y=200 box=300x30
  text "" name=txt_playerName y=100 box=300x30 input=true
)";

constexpr std::string_view kBox = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 50 50">
  <rect width="50" height="50" fill="#336699"/>
</svg>)";

Settings inMultiGameMode(Settings settings) {
    settings["mod"] = "multi";
    return settings;
}

class Picker : public ContainerRun {
public:
    explicit Picker(Settings settings = {}, std::string_view timeline = kPicker)
        : ContainerRun(inMultiGameMode(std::move(settings))) {
        const platform::EmbeddedFile files[]{{"picker.timeline", timeline}, {"box.svg", kBox}};
        writeFile("combopicker.module", classic::SymbolLibrary::fromFiles(files).toArtwork());
        server.answer("/newsfeed/desktop/news",
                      {"<body style='margin:0'><a href='http://blog.test/' "
                       "style='display:block;height:400px;background:#f0f'>News</a></body>"});
    }

    void open() {
        start();
        runFor(500ms);
    }
    void press(int column) { tap(column * 100 + 25, 25); }
    static bool isShown() { return colorAt(25, 25) == kPickerColor; }
    static bool showsAdvert() { return colorAt(900, 450) != 0; }
    static bool showsNews() { return colorAt(150, 450) == kNewsColor; }

    static classic::TextField& field(std::string_view name) {
        const auto& loader = dynamic_cast<classic::Sprite&>(*stage().getChildAt(0));
        return dynamic_cast<classic::TextField&>(
            *dynamic_cast<classic::Sprite&>(*loader.getChildAt(0)).getChildByName(name));
    }
};

}  // namespace

TEST(MultiAppController, AGameEndsByItsRequestOrByTheBackKeyAndTheNextStartsAfresh) {
    Picker run(Settings{{"loc", "true"}});
    run.start();
    run.runFor(490ms);
    EXPECT_FALSE(run.isShown());
    run.runFor(10ms);
    EXPECT_EQ(run.traced("Creating ad rotator.."), 1);

    for (const bool usesBackKey : {false, true}) {
        run.takeStats();
        run.press(0);
        EXPECT_FALSE(run.isShown() || run.showsAdvert());
        EXPECT_EQ(run.game().get("gameId"), "test.game");
        run.game().set("gameId", "changed");
        run.runFor(1800ms);
        usesBackKey ? run.input().back() : run.send("qvRequestQuitGame");

        EXPECT_TRUE(run.isShown() && run.showsAdvert());
        EXPECT_THAT(run.takeStats(), ElementsAre("8", "31&data=test.game", "32&data=test.game%2C1"));
        run.runFor(1ms);
    }
    EXPECT_FALSE(run.hasExited());
    run.input().back();
    EXPECT_TRUE(run.hasExited());
}

TEST(MultiAppController, ThePickerReturnsFromASplashOrAFailedLoad) {
    Picker run(Settings{{"spl", "true"}, {"pcm", "id"}});
    RecordingExtension::install("com.halvorn.wrappertools", "WrapperTools");
    run.writeFile("game.module", "broken");
    run.start();
    run.input().back();  // there is no picker yet to come back
    run.runFor(500ms);

    run.press(0);
    run.input().setActive(false);
    run.input().setActive(true);
    EXPECT_TRUE(run.isShown());

    run.press(0);
    run.awaitTrace("[ERROR] could not load game:");
    run.takeCalls();
    run.input().back();
    run.press(5);
    EXPECT_THAT(run.takeCalls(),
                ElementsAre("wrappertools.showPocketChangeRewards()", "wrappertools.showPocketChangeShop()"));
    EXPECT_EQ(run.traced("stat=32"), 0);
}

TEST(MultiAppController, TheNewsViewAndTheAdvertBelongToTheirPages) {
    Picker run(Settings{{"loc", "true"}});
    run.open();
    EXPECT_TRUE(run.showsAdvert());
    run.press(1);
    EXPECT_FALSE(run.showsAdvert());
    run.await(run.showsNews);
    run.tap(100, 400);
    EXPECT_THAT(run.takeLinks(), ElementsAre("http://blog.test/"));

    run.press(3);
    EXPECT_FALSE(run.showsNews());
    run.input().back();
    EXPECT_TRUE(run.showsNews());

    run.press(0);
    run.send("qvRequestShowMoreGames");
    run.input().back();
    EXPECT_FALSE(run.showsNews());
    run.input().back();
    EXPECT_TRUE(run.showsNews() && !run.showsAdvert());

    run.press(1);
    EXPECT_TRUE(run.showsAdvert() && !run.showsNews());
    run.press(1);
    EXPECT_TRUE(run.showsNews());
    run.press(6);
    EXPECT_TRUE(run.hasExited());
}

TEST(MultiAppController, NewsThatLoadsAfterItsPageWasLeftStaysHidden) {
    Picker run;
    run.server.answer("/newsfeed/desktop/news",
                      {.body = "<div style='height:400px;background:#f0f'></div>", .isHeld = true});
    run.open();
    run.press(1);
    run.press(1);
    run.awaitRequests("/newsfeed/desktop/news");
    run.server.releaseHeld();
    run.runFor(500ms);
    EXPECT_FALSE(run.showsNews());
    run.press(1);
    run.await(run.showsNews);
}

TEST(MultiAppController, ButtonsOpenTheStoreAndTheMoreGamesPageOfTheLastGameId) {
    Picker run(Settings{{"ctx", "amazon"}});
    run.open();
    run.press(4);
    EXPECT_THAT(run.takeLinks(), ElementsAre("amzn://apps/android?p=com.quorvane.mirelop"));
    run.press(3);
    run.awaitRequests("/v/2/amazon/test.app/");
    run.input().back();
    run.press(1);
    run.press(3);
    run.awaitRequests("/v/2/amazon/from.picker/");
}

// The news view and the advert box are made before the switch, and open their links after it.
TEST(MultiAppController, AfterAContextSwitchThePickersLinksGoThroughTheNewContextsHandler) {
    Picker run(Settings{{"loc", "true"}});
    installRecordingVendors();
    run.writeFile("directLinks.xml",
                  "<directLinks><nook><link name='com.quorvane.mirelop' uri='nookdetails://button'/></nook>"
                  "</directLinks>");
    run.writeFile("ads/adverts-desktop.xml",
                  "<adverts><advert id='1' imageUrl='ads/house.png' link='nookdetails://advert'/></adverts>");
    run.server.answer("/newsfeed/desktop/news",
                      {"<body style='margin:0'><a href='nookdetails://news' "
                       "style='display:block;height:400px;background:#f0f'>News</a></body>"});
    run.open();
    run.press(1);
    run.await(run.showsNews);
    run.press(1);

    EXPECT_THROW(run.controller().setNookContext(), std::logic_error);  // no game hears of it
    run.runFor(1ms);
    run.press(4);
    run.tap(900, 450);
    run.press(1);
    run.tap(100, 400);
    EXPECT_THAT(run.takeCalls(), ElementsAre("nookShop.details(button)", "nookShop.details(advert)",
                                             "nookShop.details(news)"));
    EXPECT_THAT(run.takeLinks(), IsEmpty());
}

TEST(MultiAppController, SavesThePlayersNameAndShowsTheDeviceIdForTheDiagnosticCode) {
    Picker run;
    run.open();
    const auto enter = [&](const std::string& name) {
        run.tap(290, 115);
        while (!run.field("txt_playerName").text().empty()) {
            run.input().pressKey({classic::key::kBackspace});
            run.input().releaseKey(classic::key::kBackspace);
            run.runFor(100ms);
        }
        run.input().type(name);
    };
    EXPECT_EQ(run.field("txt_playerName").text(), "Welcome Player");
    EXPECT_FALSE(run.field("txt_deviceId").visible());

    enter("TST.kiw83");
    EXPECT_TRUE(run.field("txt_deviceId").visible());
    EXPECT_EQ(run.field("txt_deviceId").text().size(), 17);
    run.press(2);
    EXPECT_EQ(run.field("txt_playerName").text(), "Welcome TST.kiw83");
    EXPECT_EQ(platform::Store(run.storageFolder() + "/sel_name.json").get("name"), "TST.kiw83");

    enter("");
    run.press(2);
    EXPECT_EQ(run.field("txt_playerName").text(), "Welcome Player");
    EXPECT_FALSE(run.field("txt_deviceId").visible());
}

TEST(MultiAppController, APickerThatBreaksTheRulesLogsErrorsAndGoesOn) {
    Picker run({}, R"(symbol root
  place box.svg name=btn
  place box.svg name=content
  place box.svg name=btn_unknown
  place box.svg name=btn_loadgame
  place box.svg name=content_webview
  place box.svg name=txt_playerName
  text "Quit" name=btn_quit y=100
  place box.svg name=btn_showpage_7 x=100
  place box.svg name=btn_loadgame_game x=200
)");
    run.open();
    run.press(1);
    Texts culprits = run.take("Error: ");
    for (std::string& line : culprits) line.erase(line.find(' '));
    EXPECT_THAT(culprits, ElementsAre("btn", "content", "btn_loadgame", "content_webview", "txt_playerName",
                                      "btn_quit", "combopicker", "page_7"));
    run.press(2);
    EXPECT_EQ(run.traced("Game API Ready:"), 1);
}

TEST(MultiAppController, ThePickerIsScaledBySettingsAndKeepsItsScaleModeAcrossAGame) {
    Picker run(Settings{{"cox", "2"}, {"stg", "noScale"}});
    run.open();
    EXPECT_EQ(run.colorAt(95, 45), kPickerColor);
    EXPECT_EQ(run.colorAt(95, 55), 0);

    run.stage().setScreenSize({1024, 768});
    run.press(0);
    EXPECT_EQ(run.stage().scaleMode(), classic::StageScaleMode::exactFit);
    run.input().back();
    EXPECT_EQ(run.stage().scaleMode(), classic::StageScaleMode::noScale);
}

}  // namespace qvgamewrapper
