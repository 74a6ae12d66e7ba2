/*
 * Checks the lookup between enum values and names in both directions, for an enum without gaps and
 * for one with gaps and a negative member. Each enum has a constexpr table and an EnumNamesOf
 * function in its own namespace, where argument-dependent lookup searches for a call with a value
 * of that enum.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "foundation/core/EnumNames.h"

namespace Sample {
enum class Dense : int32_t { zero = 0, one = 1, two = 2 };
inline constexpr auto denseNames =
    Core::Utils::MakeEnumNames<Dense>({{Dense::zero, "zero"}, {Dense::one, "one"}, {Dense::two, "two"}});
constexpr const auto& EnumNamesOf(Dense) { return denseNames; }

// The table position says nothing about the value here: high is the second entry but has the value
// 1000.
enum class Sparse : int32_t { low = 0, high = 1000, negative = -5 };
inline constexpr auto sparseNames = Core::Utils::MakeEnumNames<Sparse>(
    {{Sparse::low, "low"}, {Sparse::high, "high"}, {Sparse::negative, "negative"}});
constexpr const auto& EnumNamesOf(Sparse) { return sparseNames; }
}  // namespace Sample

using namespace Core::Utils;
using Sample::Dense;
using Sample::Sparse;

TEST(EnumNames, NamesAndNumbersOfMembersAndNonMembers) {
    EXPECT_EQ(EnumName(Dense::two), "two");
    EXPECT_EQ(EnumName(Sparse::high), "high");
    EXPECT_EQ(EnumName(Sparse::negative), "negative");
    // Outside the table on either side, and in a gap of a sparse table.
    EXPECT_EQ(EnumName(static_cast<Dense>(3)), "");
    // The fixed underlying type makes such casts well defined although no enumerator has the
    // value.
    EXPECT_EQ(EnumName(static_cast<Dense>(-1)), "");
    EXPECT_EQ(EnumName(static_cast<Sparse>(1)), "");
    EXPECT_FALSE(IsDefined(static_cast<Sparse>(999)));
    // Where EnumName gives an empty text, EnumToString falls back to the decimal number.
    EXPECT_EQ(EnumToString(static_cast<Sparse>(999)), "999");
    EXPECT_EQ(EnumToString(Dense::one), "one");
}

TEST(EnumNames, ParsingTakesExactNamesAndOptionallyNumbersOfMembers) {
    struct Case {
        const char* text;
        std::optional<Sparse> byName;
        std::optional<Sparse> byNameOrNumber;
    };
    const Case cases[] = {
        {"high", Sparse::high, Sparse::high},
        {"High", std::nullopt, std::nullopt},
        {" high", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"1000", std::nullopt, Sparse::high},
        {"-5", std::nullopt, Sparse::negative},
        {"0", std::nullopt, Sparse::low},
        {"1", std::nullopt, std::nullopt},  // no member has the value 1
        {"1000x", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TryParse<Sparse>(c.text), c.byName) << c.text;
        EXPECT_EQ(TryParseNameOrNumber<Sparse>(c.text), c.byNameOrNumber) << c.text;
    }
    // Parsing also has to work at compile time; if it stops being constexpr, the build breaks
    // here.
    static_assert(TryParse<Dense>("one") == Dense::one);
}
