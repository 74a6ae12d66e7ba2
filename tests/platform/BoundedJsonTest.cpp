/*
 * Checks that JSON text is held to a nesting depth and a value count, through a yes-or-no check, a
 * parse that returns a discarded value and one that throws. Generated nested objects sit exactly
 * at a bound or just past it.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/json/BoundedJson.h"

namespace {

using Platform::JsonBounds;

std::string Objects(int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += R"({"a":)";
    text += "1";
    for (int i = 0; i < levels; ++i) text += "}";
    return text;
}

TEST(BoundedJsonTest, TextsAreTakenOrRefusedByTheirNestingAndSize) {
    // Depth 4, then 10 values. A container counts as a value too: nine numbers and their array
    // make 10, while six members make 13 with their names and object.
    const JsonBounds small{4, 10};
    struct Case {
        const char* what;
        std::string text;
        bool within;
    };
    const Case cases[] = {
        {"objects at the bound", Objects(4), true},
        {"objects past it", Objects(5), false},
        {"arrays past it", "[[[[[1]]]]]", false},
        {"brackets inside strings", R"(["[[[[[[", "{{{{{{\"[[[[[["])", true},
        {"an unclosed deep text", std::string(100'000, '['), false},
        {"values at the bound", "[1,2,3,4,5,6,7,8,9]", true},
        {"values past it", "[1,2,3,4,5,6,7,8,9,10]", false},
        {"members count their names", R"({"a":1,"b":2,"c":3,"d":4,"e":5,"f":6})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Platform::JsonWithinBounds(c.text, small), c.within);
        EXPECT_EQ(Platform::ParseBoundedJsonOrDiscarded(c.text, small).is_discarded(), !c.within);
    }
}

TEST(BoundedJsonTest, ADeepTextIsRefusedNamingTheBoundAndThePlaceOnly) {
    const std::string text = R"({"secret":"s3cr3t","a":)" + Objects(100'000) + "}";
    try {
        Platform::ParseBoundedJson(text);
        FAIL() << "a text nested 100,000 deep was read";
    } catch (const Platform::JsonBoundError& e) {
        // The prefix is 23 bytes and each level adds 5, so the 65th brace, the outer one included,
        // is at 23 + 63 * 5 = 338.
        EXPECT_EQ(std::string(e.what()), "The JSON is nested deeper than 64 (at byte 338)");
        EXPECT_EQ(e.byte, 338u);
    }
    EXPECT_THROW(Platform::ParseBoundedJson("{"), nlohmann::json::parse_error);
    // Compact output has no added spaces, so equal sizes show that all 64 levels were kept.
    EXPECT_EQ(Platform::ParseBoundedJson<nlohmann::ordered_json>(Objects(64)).dump().size(), Objects(64).size());
    EXPECT_FALSE(Platform::ParseBoundedJsonOrDiscarded(Objects(300), JsonBounds::Content()).is_discarded());
}

}  // namespace
