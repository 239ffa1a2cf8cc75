/*
 * Loads small application descriptors and checks the values read from them. Each loadXML replaces
 * what the load before it left, so one test can go through several documents in turn. A missing
 * setting gives nullopt, which is kept apart from one that is present but empty.
 */
#include <optional>
#include <string>
#include <utility>

#include "ContainerRun.h"
#include "qvgamewrapper/settings/ALSettings.h"

namespace qvgamewrapper {

TEST(ALSettings, FindsElementsByLocalNameAndLeavesValuesAlone) {
    const support::TestRun run;
    // The link's value contains "xmlns" and "aaa:", which removing prefixes from the raw text
    // would damage. Of two texts with the same key the later wins, trimmed at its ends but not
    // inside. Keys and the word "true" are matched by case, so DBG is not found and "True" is not
    // on.
    ALSettings::loadXML(R"(<a:application xmlns:a="urn:app" xmlns:aaa="urn:xml">
        <a:id> my.app </a:id><versionNumber>2.1</versionNumber>
        <initialWindow><a:renderMode>gpu</a:renderMode></initialWindow>
        <a:description>
            <a:text aaa:lang="lnk">http://host/?xmlns=aaa:b</a:text>
            <text xml:lang="qua">high</text><text lang="qua"> very  best </text>
            <text xml:lang="kik"/><text xml:lang="dbg">True</text><text>keyless</text>
        </a:description></a:application>)");

    EXPECT_EQ(ALSettings::applicationId(), "my.app");
    EXPECT_EQ(ALSettings::version(), "2.1");
    EXPECT_EQ(ALSettings::renderMode(), "gpu");
    EXPECT_EQ(ALSettings::orientation(), "");
    EXPECT_EQ(ALSettings::getSetting("lnk"), "http://host/?xmlns=aaa:b");
    EXPECT_EQ(ALSettings::getSetting("qua"), "very  best");
    EXPECT_EQ(ALSettings::getSetting("kik"), "");
    EXPECT_EQ(ALSettings::getSetting(""), "keyless");
    EXPECT_EQ(ALSettings::getSetting("DBG"), std::nullopt);
    EXPECT_FALSE(ALSettings::isOn("dbg"));

    ALSettings::loadXML("<application><description>plain text</description></application>");
    EXPECT_EQ(ALSettings::getSetting("qua"), std::nullopt);
    EXPECT_EQ(ALSettings::getSetting(""), std::nullopt);
}

TEST(ALSettings, ASubSettingIsTheSecondPieceOfTheFirstItemOfItsName) {
    const support::TestRun run;
    // The first item named ads decides even when it has no second piece, so "ads;ads,true" gives
    // nothing. Spaces are not trimmed, so " ads" is another name.
    const std::pair<std::string, std::optional<std::string>> cases[]{
        {"checkin,true;ads,true", "true"}, {"ads,true,x", "true"},
        {"ads,false;ads,true", "false"},   {"ads,", ""},
        {"ads;ads,true", std::nullopt},    {"a,b; ads,true", std::nullopt}};
    for (const auto& [value, expected] : cases) {
        ALSettings::loadXML("<a><description><text lang='zap'>" + value + "</text></description></a>");
        EXPECT_EQ(ALSettings::getSubSetting("zap", "ads"), expected) << value;
    }
}

}  // namespace qvgamewrapper
