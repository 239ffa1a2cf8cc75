/*
 * Checks calls made by name, whose Values are converted to the types of a C++ function, and the
 * reading of JSON into Values. Wrong calls throw, while text that is not JSON gives an empty
 * result.
 */
#include <stdexcept>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "platform/runtime/Json.h"
#include "platform/runtime/NamedObject.h"

namespace platform {
namespace {

TEST(NamedObjectTest, ConvertsArgumentsFillsDefaultsAndRefusesWrongCalls) {
    const auto object = NamedObject::create();
    // The closing list holds defaults for the last parameters, so count may be left out and text
    // may not.
    object->defineOperation(
        "repeat", [](const std::string& text, int count) { return text + std::to_string(count); }, {7});
    EXPECT_EQ(object->call("repeat", {"a", 2.9}), Value("a2"));
    // The number becomes the text "0.5" and the default 7 is joined on.
    EXPECT_EQ(object->call("repeat", {0.5}), Value("0.57"));
    EXPECT_THROW(object->call("repeat"), std::invalid_argument);
    EXPECT_THROW(object->call("repeat", {1, 2, 3}), std::invalid_argument);
    EXPECT_THROW(object->call("other"), std::invalid_argument);
    EXPECT_THROW(object->set("repeat", 1), std::invalid_argument);
}

TEST(ValueTest, AnyJsonReadsAsAnIntegerInRange) {
    // Fractions are cut towards zero, blanks around a number in a string are skipped, what is no
    // number gives 0, and numbers out of range stop at the nearest limit.
    const std::pair<const char*, int> cases[] = {
        {"true", 1}, {"-3.9", -3}, {"\" 12 \"", 12},     {"\"x\"", 0},
        {"null", 0}, {"[1]", 0},   {"1e300", INT32_MAX}, {"-99999999999", INT32_MIN}};
    for (const auto& [json, expected] : cases) EXPECT_EQ(parseJson(json).value().toInt(), expected) << json;
}

TEST(ValueTest, RubbishAndBottomlessNestingAreNotJson) {
    // The byte FF cannot occur in UTF-8. The brackets match, but 100000 levels are refused for
    // their depth.
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("\"\xFF\""),
                                    std::string(100000, '[') + std::string(100000, ']')}) {
        EXPECT_FALSE(parseJson(text).has_value()) << text.substr(0, 10);
    }
}

}  // namespace
}  // namespace platform
