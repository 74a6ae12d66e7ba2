/*
 * Tests the reading of numbers, flags, lists and ranges from text. Strict number parsers answer
 * bad text with an error that quotes it, while ParseIntSafe and the range reader fall back to
 * given defaults and the list reader drops the entry. Expected errors are turned into their
 * message text, so that they can be compared like other values.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/core/IntRange.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/text/ParseUtils.h"

using namespace Core::Utils;

namespace {

// Returns the message of the error f throws, or "no error" when it returns normally, so a missing
// error shows up as a text mismatch. Exceptions not derived from GameError pass through and fail
// the test.
template <typename F>
std::string ErrorOf(F&& f) {
    try {
        f();
    } catch (const GameError& e) {
        return e.what();
    }
    return "no error";
}

}  // namespace

TEST(ParseUtils, IntegersWithSignAndBlanks) {
    const std::pair<const char*, int32_t> valid[] = {
        {"42", 42}, {" -12 ", -12}, {"+7", 7}, {"007", 7}, {"NaN", 0},
        {"2147483647", 2147483647}, {"-2147483648", INT32_MIN}, {"000000000000000000000042", 42},
        {"0", 0}, {"999999999", 999999999}, {"1000000000", 1000000000}, {"12\t", 12}, {"\n3", 3},
    };
    for (auto [text, value] : valid) {
        EXPECT_EQ(ParseUtils::ParseInt(text), value) << text;
        // NaN is the one text in this list on which the two differ: ParseInt reads it as 0,
        // ParseIntSafe returns the default.
        EXPECT_EQ(ParseUtils::ParseIntSafe(text, -1), std::string(text) == "NaN" ? -1 : value) << text;
    }
    // 4294967338 is 2^32 + 42 and 18446744073709551658 is 2^64 + 42, so arithmetic that wrapped
    // unnoticed would read both as 42. Lower-case nan is refused although NaN is read.
    for (const char* text : {"", " ", "1.5", "2147483648", "-2147483649", "+-1", "12a", "nan", "- 1", "1,000",
                             "4294967338", "18446744073709551658", "99999999999999999999999", "1 2", "9999999999"}) {
        EXPECT_EQ(ErrorOf([&] { ParseUtils::ParseInt(text); }), "Can't parse: \"" + std::string(text) + "\" to int!");
        EXPECT_EQ(ParseUtils::ParseIntSafe(text, -1), -1) << text;
    }
}

TEST(ParseUtils, FlagsAreTrueOnlyForOneAndYes) {
    EXPECT_TRUE(ParseUtils::ParseBool("1"));
    EXPECT_TRUE(ParseUtils::ParseBool("YES"));
    // The text is compared as it stands, without trimming or change of case, and an unknown text
    // means false rather than an error.
    for (const char* text : {"", "yes", "true", "0", " 1", "Yes"}) EXPECT_FALSE(ParseUtils::ParseBool(text)) << text;
}

TEST(ParseUtils, DecimalNumbersInTheInvariantForm) {
    const std::pair<const char*, double> valid[] = {
        {"1,234.5", 1234.5}, {" -0.25 ", -0.25}, {"1e3", 1000}, {"+.5", 0.5}, {"5.", 5}, {"1.5E-2", 0.015},
        {"12,345,678", 12345678}, {"0", 0},
    };
    for (auto [text, value] : valid) {
        EXPECT_FLOAT_EQ(ParseUtils::ParseFloat(text), static_cast<float>(value)) << text;
        EXPECT_DOUBLE_EQ(ParseUtils::ParseDecimal(text), value) << text;
    }
    // A comma cannot lead, an exponent needs digits on both sides of the e, and a point or sign
    // alone is no number. NaN is refused here, unlike in ParseInt.
    for (const char* text : {"", ",5", "1e", "abc", "1.2.3", "1.5f", ".", "-", "1 000", "NaN", "1,5.2.", "e5"}) {
        auto shown = "Can't parse: \"" + std::string(text) + "\" to ";
        EXPECT_EQ(ErrorOf([&] { ParseUtils::ParseFloat(text); }), shown + "float!");
        EXPECT_EQ(ErrorOf([&] { ParseUtils::ParseDecimal(text); }), shown + "double!");
    }
}

TEST(ParseUtils, IntegerListsSkipWhatIsNoInteger) {
    // Of the four entries the empty one and x are left out, so a position in the list need not
    // match the position in the text.
    EXPECT_EQ(ParseUtils::ParseToListInt("1;;x;3", ';').ToVector(), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(ParseUtils::ParseToListInt(" 4, -2,", ',').ToVector(), (std::vector<int32_t>{4, -2}));
    EXPECT_TRUE(ParseUtils::ParseToListInt("", ',').ToVector().empty());
}

TEST(IntRange, IsMadeOnlyInOrderAndIncludesBothEnds) {
    // Only a minimum above the maximum is refused; equal ends are a valid range, as IntRange(5, 5)
    // below shows.
    EXPECT_EQ(ErrorOf([] { IntRange(3, 2); }), "Invalid range (3,2)");
    EXPECT_THROW(IntRange(3, 2), ArgumentError);
    IntRange range(2, 4);
    EXPECT_FALSE(range.Contains(1));
    EXPECT_TRUE(range.Contains(2));
    EXPECT_TRUE(range.Contains(4));
    EXPECT_FALSE(range.Contains(5));
}

TEST(IntRange, ReadsTwoCellsWithDefaults) {
    const std::vector<std::string_view> row = {"name", "5", "2", "x", "", "9"};
    struct Case {
        int idx;
        IntRange expected;
    };
    // The index names the minimum cell and the cell after it holds the maximum; 1 and 10 replace
    // what cannot be read. Index 4 reads "" and "9" as 1 and 9. An index without two cells takes
    // both defaults, so index 5 does not use its readable 9.
    const Case cases[] = {
        {1, {5, 5}},    // a maximum below the minimum is raised to it
        {2, {2, 10}},   // the maximum cell does not parse
        {4, {1, 9}},    // the minimum cell is empty
        {5, {1, 10}},   // the last cell has no neighbour
        {9, {1, 10}},   // beyond the row
        {-1, {1, 10}},
    };
    for (const auto& c : cases) EXPECT_EQ(IntRange::ParseFromCsv(row, c.idx, 1, 10), c.expected) << c.idx;

    // The function gets the cells as read, and the maximum is raised afterwards: (5, 2) becomes
    // (5, 4) and then (5, 5). Raising first would have ended in (5, 10).
    auto doubled = IntRange::ParseFromCsv(row, 1, 0, 0, [](IntRange::MinMax m) {
        return IntRange::MinMax{m.first, m.second * 2};
    });
    EXPECT_EQ(doubled, IntRange(5, 5));
    // Swapping turns (5, 2) into (2, 5), which is in order already; a maximum raised beforehand
    // would have given (5, 5).
    auto swapped = IntRange::ParseFromCsv(row, 1, 0, 0, [](IntRange::MinMax m) {
        return IntRange::MinMax{m.second, m.first};
    });
    EXPECT_EQ(swapped, IntRange(2, 5));
}
