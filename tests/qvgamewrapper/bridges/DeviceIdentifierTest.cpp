#include <string>
#include <system_error>

#include "ContainerRun.h"
#include "Recorders.h"
#include "platform/storage/Files.h"
#include "qvgamewrapper/bridges/DeviceIdentifier.h"
#include "qvgamewrapper/bridges/WrapperTools.h"

namespace qvgamewrapper {

TEST(DeviceIdentifier, IsTheSourcesCrcAndAdlerSums) {
    EXPECT_EQ(DeviceIdentifier::hash("abc"), "352441C2-024D0127");
    EXPECT_EQ(DeviceIdentifier::hash(""), "00000000-00000001");
    EXPECT_EQ(DeviceIdentifier::hash(std::string(20'000, '\xFF')), "C16D1F09-9F51D664");
}

TEST(DeviceIdentifier, ComesFromTheFirstActiveInterfaceOrElseFromAStoredText) {
    const support::TestRun run;
    const std::string file = run.storageFolder() + "/.uniqid";
    EXPECT_EQ(
        DeviceIdentifier::getUniqueID({{"down"}, {"child", true, true}, {"first", true}, {"second", true}}),
        "first");
    EXPECT_FALSE(platform::fileExists(file));

    platform::writeFile(file, "abc");
    EXPECT_EQ(DeviceIdentifier::getUniqueID({}), "abc");
    platform::writeFile(file, "\xC3\xA9\xC3\xA9");
    const std::string generated = DeviceIdentifier::getUniqueID({});
    EXPECT_THAT(generated, testing::MatchesRegex("[0-9-]{128,}"));
    EXPECT_EQ(DeviceIdentifier::getUniqueID({}), generated);
}

TEST(DeviceIdentifier, AStoredTextThatCannotBeWrittenIsAnError) {
    const support::TestRun run({.storageDirectory = "/dev/null/storage"});
    EXPECT_THROW(DeviceIdentifier::getUniqueID({}), std::system_error);
}

TEST(DeviceIdentifier, PrefersTheNativeIdEvenWhenThatIsEmpty) {
    const support::TestRun run;
    auto& tools = RecordingExtension::install("com.halvorn.wrappertools", "WrapperTools");
    const std::string fallback = WrapperTools::getDeviceID();
    tools.results["getAndroidID"] = "";
    EXPECT_EQ(WrapperTools::getDeviceID(), "00000000-00000001");
    tools.failing = {"getAndroidID"};
    EXPECT_EQ(WrapperTools::getDeviceID(), fallback);
}

}  // namespace qvgamewrapper
