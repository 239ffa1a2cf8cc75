#include <stdexcept>
#include <string>

#include "ContainerRun.h"
#include "Recorders.h"
#include "qvgamewrapper/bridges/AmazonInsightsExtension.h"
#include "qvgamewrapper/bridges/Gogamingo.h"
#include "qvgamewrapper/bridges/TinyPartnersManager.h"
#include "qvgamewrapper/bridges/WrapperTools.h"

namespace qvgamewrapper {

TEST(WrapperTools, ListsPackagesAndLogsAnInterstitialsFailure) {
    ContainerRun run;
    auto& tools = RecordingExtension::install("com.halvorn.wrappertools", "WrapperTools");
    EXPECT_THROW(WrapperTools::getInstalledPackages(), std::runtime_error);
    tools.results["getInstalledPackages"] =
        "a.b\tabc\ncom.one\tOne\tmore\ncom.blank.label\t\ncom.without.tab\n";
    EXPECT_EQ(WrapperTools::getInstalledPackageIDs(),
              (Texts{"com.one", "com.blank.label", "com.without.tab"}));
    EXPECT_EQ(WrapperTools::getInstalledPackageLabels(), Texts{"One"});

    run.takeCalls();
    tools.failing = {"chartBoostShowInterstitial", "getMouseX"};
    WrapperTools::chartBoostShowInterstitial();
    EXPECT_THAT(
        run.take("call wrappertools."),
        ElementsAre("logDebug(WrapperTools,chartBoostShowInterstitial)", "chartBoostShowInterstitial()",
                    "logDebug(WrapperTools,chartBoostShowInterstitial Error)"));
    EXPECT_EQ(WrapperTools::getMouseX(), -1);
}

TEST(QVNotification, AForcedCheckPutsTheDelayBackEvenWhenItFails) {
    ContainerRun run;
    RecordingExtension::install("com.quorvane.notifications", "QVNotification").failing = {
        "checkNotifications"};
    run.start();
    run.callHost("initNotifications", {500});
    run.takeCalls();
    run.callHost("checkNotifications", {true});
    EXPECT_THAT(run.take("call notifications."),
                ElementsAre("setCheckDelay(0)", "checkNotifications()", "setCheckDelay(500)"));
}

TEST(AmazonInsights, LoadsAVariationOnceAndPassesEachStatusOnOnce) {
    ContainerRun run;
    auto& insights = RecordingExtension::install("com.quorvane.amazoninsights", "AmazonInsightsExtension");
    run.start();
    AmazonInsightsExtension::setStatusCallback(
        [](const std::string& code, const std::string&) { platform::trace("status callback " + code); });
    AmazonInsightsExtension::eventHandler().addEventListener(platform::StatusEvent::kStatus,
                                                             [] { platform::trace("status event"); });
    for (const Value& isLoaded : {Value(2), Value(1), Value(true)}) {
        insights.results["isVariationLoaded"] = isLoaded;
        run.callHost("insightsInit", {"a", "b"});
        run.callHost("insightsLoadAB", {"test"});
    }
    insights.postStatus("ready", "info");
    run.runFor(1ms);
    EXPECT_EQ(run.traced("loadVariations(test)"), 1);
    EXPECT_THAT(run.take("status "), ElementsAre("callback ready", "event"));
}

TEST(TinyPartners, OpensTheCurrentOffersLinkOrElseTheFallback) {
    ContainerRun run(Settings{{"tpa", ""}});
    auto& partner = RecordingExtension::install("com.quorvane.tinypartners", "TinyPartnersExtension");
    run.start();
    run.send("customCommand", {"executeVavaDuvarivPromo"});
    EXPECT_THAT(run.takeLinks(),
                ElementsAre(run.server.address() + "/store/apps/details?id=com.tinyco.village"));

    partner.results = {{"getOffer", 12}, {"getOfferURL", "http://offer.test/"}};
    run.takeCalls();
    for (const char* name : {"showVavaDuvarivPromo", "executeVavaDuvarivPromo", "executeVavaDuvarivPromo"})
        run.send("customCommand", {name});
    EXPECT_THAT(run.take("call tinypartners."),
                ElementsAre("getOffer()", "offerShown(12)", "getOfferURL(12)", "getOfferURL(12)"));
    EXPECT_THAT(run.takeLinks(), ElementsAre("http://offer.test/", "http://offer.test/"));

    partner.results["getOffer"] = "12";
    run.send("customCommand", {"showVavaDuvarivPromo"});
    EXPECT_EQ(run.traced("offerShown(0)"), 1);
}

TEST(Bridges, TheGuardedOnesRefuseAnyOtherMakerEvenAfterTheirOwnCreation) {
    ContainerRun run;
    RecordingExtension::install("com.quorvane.tinypartners", "TinyPartnersExtension").results["getOffer"] = 1;
    EXPECT_TRUE(TinyPartnersManager::shared().getOffer());
    Gogamingo::getInstance();

    const auto isRefused = [](const char* text) {
        return testing::ThrowsMessage<std::logic_error>(testing::HasSubstr(text));
    };
    EXPECT_THAT([] { TinyPartnersManager(); }, isRefused("Use TinyPartnersManager.shared()."));
    EXPECT_THAT([] { TinyPartnersOffer(1, {"id", "context"}); }, isRefused("TinyPartnersOffer directly"));
    EXPECT_THAT([] { Gogamingo(); }, isRefused("Use Gogamingo.getInstance()."));
    EXPECT_EQ(run.traced("tinypartners.init"), 1);
}

TEST(GoViralWrapper, AnActionWaitsForTheLogin) {
    using Outcome = platform::SocialSdk::Outcome;
    ContainerRun run(Settings{{"gov", "true"}});
    installRecordingVendors();
    run.start();
    run.takeCalls();

    run.send("customCommand", {"postOnWall"});
    reportSocialOutcome(Outcome::loginFailed);
    EXPECT_THAT(run.takeCalls(),
                ElementsAre("social.authenticate(user_likes,publish_actions,publish_stream)"));
    reportSocialOutcome(Outcome::loggedIn);
    reportSocialOutcome(Outcome::loggedIn);
    EXPECT_THAT(run.takeCalls(), ElementsAre("social.post(Mirelop)"));

    reportSocialOutcome(Outcome::loggedOut);  // the SDK itself still holds a login
    run.send("customCommand", {"inviteFriend"});
    EXPECT_THAT(run.takeCalls(), ElementsAre("social.invite(Mirelop)"));
}

}  // namespace qvgamewrapper
