#include <string>

#include "ContainerRun.h"
#include "Recorders.h"
#include "qvgamewrapper/QVGameWrapper.h"
#include "qvgamewrapper/context/AppContext.h"

namespace qvgamewrapper {

TEST(AppContext, EachContextNameGivesItsPlatform) {
    const Settings platforms{{"nook", "nook"},
                             {"nookhub", "nook"},
                             {"amazon", "amazon"},
                             {"appworld", "appworld"},
                             {"nabi", "nabi"},
                             {"googleplay", "googleplay"},
                             {"appebee", "googleplay"},
                             {"ark", "ark"},
                             {"mobiroo", "ark"},
                             {"meep", "meep"},
                             {"samsung", "samsung"},
                             {"desktop", "desktop"},
                             {"snappcloud", "snappcloud"},
                             {"ios", "ios"},
                             {"tstore", "desktop"}};
    for (const auto& [name, platform] : platforms) {
        SCOPED_TRACE(name);
        ContainerRun run(Settings{{"ctx", name}});
        run.start();
        EXPECT_EQ(run.game().get("platform"), platform);
        EXPECT_EQ(QVGameWrapper::ctx().useMoreGames, name != "ark");
        EXPECT_EQ(QVGameWrapper::ctx().testing, platform == "desktop");
    }
    EXPECT_EQ(PlatformType::platformToString(PlatformType::APPEBEE), "appebee");
    EXPECT_EQ(PlatformType::platformToString(15), "unknown");
    EXPECT_EQ(PlatformType::platformToString(-1), "unknown");
}

TEST(AppContext, APurchasePageIsTheFirstDirectLinkOrElseTheStoresDefault) {
    struct Case {
        const char* context;
        const char* package;
        Texts links;
        Texts stats;
    };
    const Case cases[]{
        {"googleplay",
         "a",
         {"market://first?id=a&referrer=utm_source%3Dtest.app"},
         {"7&data=a", "6&data=first%3Fid%3Da%26referrer%3Dutm_source%253Dtest.app"}},
        {"googleplay",
         "b",
         {"https://play.test/store/apps/details?id=b"},
         {"6&data=play.test%2Fstore%2Fapps%2Fdetails%3Fid%3Db"}},
        {"samsung", "b", {"market://b"}, {"7&data=b", "6&data=b"}},
        {"samsung", "a", {}, {}},
        {"ark", "a", {}, {"3"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.context) + " " + row.package);
        ContainerRun run(Settings{{"ctx", row.context}});
        run.writeFile(
            "directLinks.xml",
            "\xEF\xBB\xBF<directLinks><samsung><link name='b' "
            "uri='market://b'/></samsung><googleplay><link name='a' uri='market://first?id=a'/><link "
            "name='a' uri='market://second'/></googleplay></directLinks>");
        run.start();
        run.takeStats();
        run.send("openAppPurchasePage", {row.package});
        EXPECT_EQ(run.takeLinks(), row.links);
        EXPECT_EQ(run.takeStats(), row.stats);
    }
}

TEST(URLHandlers, OpenTheirOwnStoresLinksInItsWayAndOthersInTheBrowser) {
    struct Case {
        const char* context;
        const char* link;
        Texts calls;
        bool isBrowsed;
        bool isReported;
    };
    const Case cases[]{
        {"amazon", "http://a/?next=http://b", {}, true, true},
        {"nook", "nookdetails://12", {"nookShop.details(12)"}, false, true},
        {"nook", "NOOKDETAILS://12", {}, true, true},
        {"nabi", "nabidetails://a.b", {"wrappertools.launchNabiStore(a.b)"}, false, true},
        {"snappcloud", "appplace://a", {"android.launchViewIntent(appplace://a)"}, false, false},
        {"ios", "something://a", {}, false, false},
        {"ios", "https://a", {}, true, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.link);
        ContainerRun run(Settings{{"ctx", row.context}});
        installRecordingVendors();
        RecordingExtension::install("com.halvorn.wrappertools", "WrapperTools");
        RecordingExtension::install("com.quorvane.android", "OSExtension");
        run.start();
        run.traceLines().clear();

        QVGameWrapper::ctx().urlHandler->handleURL(SimpleURL::parseString(row.link));
        EXPECT_EQ(run.takeCalls(), row.calls);
        EXPECT_EQ(run.takeLinks(), row.isBrowsed ? Texts{row.link} : Texts());
        EXPECT_EQ(run.takeStats().size(), row.isReported ? 1 : 0);
    }
}

TEST(URLHandlers, LogAnUnsafeLinkAndDoNotOpenIt) {
    ContainerRun run;
    run.start();
    for (const char* link :
         {"", "www.example.test", "mailto:a@b", "/etc/passwd", "--help", "-x://y", "://x",
          "FiLe:///etc/passwd", " file:///etc/passwd", "javascript://%0Aalert(1)", "javascript:alert(1)//://",
          "DATA://text", "smb://host/share", "sftp://host/a"}) {
        SCOPED_TRACE(link);
        run.traceLines().clear();
        QVGameWrapper::ctx().urlHandler->handleURL(SimpleURL::parseString(link));
        EXPECT_THAT(run.takeLinks(), IsEmpty());
        EXPECT_EQ(run.traced("not opened") + run.traced("refused"), 1);
    }
}

}  // namespace qvgamewrapper
