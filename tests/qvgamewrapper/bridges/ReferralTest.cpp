#include <string>
#include <tuple>

#include "ContainerRun.h"
#include "Recorders.h"
#include "qvgamewrapper/bridges/ReferralExtension.h"

namespace qvgamewrapper {
namespace {

constexpr const char* kVex = "/api/logInstall";
constexpr const char* kAppebee = "/web_services/google_play_notification.php";

RecordingExtension& installReferral(const char* tag) {
    auto& extension = RecordingExtension::install("com.vex.extensions.referral", "SampleExtension");
    extension.results = {{"getDeviceID", "dev 1"},
                         {"getReferralTag", tag},
                         {"getReferral", Value::List{"raw_referrer", "a=b", "odd"}}};
    ReferralExtension::setLoggingEnabled(true);
    return extension;
}

void awaitLog(ContainerRun& run, const std::string& text) {
    run.await([&] { return ReferralExtension::getLog().find(text) != std::string::npos; });
}

}  // namespace

TEST(Referral, PostsTheNamedFieldsEncodedTwiceAndTheReferralsOwnOnce) {
    ContainerRun run(Settings{{"ctx", "nook"}});
    installReferral("null");
    run.start();
    EXPECT_EQ(run.awaitRequests(kVex)[0], (Settings{{"package_name", "null"},
                                                    {"device_id", "dev%201"},
                                                    {"referral_tag", ""},
                                                    {"referral_data", "a%3Db"},
                                                    {"context", "nook"},
                                                    {"ref_raw_referrer", "a=b"},
                                                    {"ref_odd", ""}}));
    EXPECT_EQ(run.awaitRequests("/api/logStat")[0]["device"], "dev 1");
    awaitLog(run, "Referral tag mismatch:  vs appebee for appebee");
}

TEST(Referral, IsSentAtEveryStartUntilItsDestinationAcceptsIt) {
    const platform::TemporaryFolder storage;
    const std::tuple<const char*, const char*, const char*> starts[]{
        {"true\n", "Bad return from server for vex", "Succesful storage for appebee"},
        {"true", "Succesful storage for vex", "for appebee\nAlready transmitted succesfully"},
        {"true", "for vex\nAlready transmitted succesfully", "for appebee\nAlready transmitted succesfully"},
    };
    for (const auto& [reply, forVex, forAppebee] : starts) {
        ContainerRun run({}, {.storageDirectory = storage.path()});
        run.server.answer(kVex, {reply});
        run.server.answer(kAppebee, {});
        installReferral("appebee");
        run.start();
        awaitLog(run, forVex);
        awaitLog(run, forAppebee);
    }
}

TEST(Referral, FailingNativeCallsGiveTheirFallbacks) {
    ContainerRun run;
    installReferral("").failing = {"getDeviceID", "getPackageName", "getReferralTag", "getReferral"};
    run.start();
    EXPECT_THAT(run.awaitRequests(kVex)[0], testing::IsSupersetOf(Settings{{"device_id", "x100000-00000000"},
                                                                           {"referral_tag", "unknown(2)"},
                                                                           {"referral_data", ""},
                                                                           {"ref_transmitted", "false"}}));
    EXPECT_EQ(ReferralExtension::getLog(1), "Referral tag mismatch: unknown(2) vs appebee for appebee");
}

}  // namespace qvgamewrapper
