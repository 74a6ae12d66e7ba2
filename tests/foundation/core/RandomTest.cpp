/*
 * Tests that the random generator repeats its numbers for the same seed and keeps to the bounds
 * asked for. A draw moves the state of its Random object on, so an expected value holds only after
 * the exact calls made before it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "foundation/core/Random.h"
#include "foundation/core/log/Errors.h"

using Core::Utils::Random;

namespace {

// Takes the generator by reference, so the caller's object has moved on by count draws afterwards.
std::vector<int> Draws(Random& random, int count, int maxValue) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(random.Next(maxValue));
    return values;
}

}  // namespace

TEST(Random, KnownSequences) {
    struct Case {
        int32_t seed;
        std::vector<int> first;
    };
    const Case cases[] = {
        {0, {72, 81, 76, 55, 20, 55, 90, 44}},
        {42, {66, 14, 12, 52, 16, 26, 72, 51}},
        {INT32_MAX, {72, 81, 76, 55, 20, 55, 90, 44}},  // large seeds wrap while the table is filled
    };
    for (const auto& c : cases) {
        Random random(c.seed);
        EXPECT_EQ(Draws(random, 8, 100), c.first) << c.seed;
    }
    Random random(12345);
    std::vector<int> ranged;
    for (int i = 0; i < 6; ++i) ranged.push_back(random.Next(-50, 50));
    EXPECT_EQ(ranged, (std::vector<int>{-44, -43, 27, 1, 29, 32}));
    // This is the seventh draw from the seed; adding or removing one above would change it.
    EXPECT_DOUBLE_EQ(random.NextDouble(), 0.16595879530811627);
}

TEST(Random, SameSeedAndItsNegationGiveTheSameSequence) {
    for (int32_t seed : {1, 7, 99999, INT32_MAX - 1}) {
        // The third generator gets the negated seed: the sign has no effect on the sequence.
        Random a(seed), b(seed), c(-seed);
        auto fromA = Draws(a, 200, 1000);
        EXPECT_EQ(fromA, Draws(b, 200, 1000)) << seed;
        EXPECT_EQ(fromA, Draws(c, 200, 1000)) << seed;
    }
    // INT32_MIN has no positive counterpart in 32 bits, as 2147483648 is one too large; it gives
    // the same draws as INT32_MAX.
    Random lowest(INT32_MIN), highest(INT32_MAX);
    EXPECT_EQ(Draws(lowest, 100, 1000), Draws(highest, 100, 1000));
}

TEST(Random, EveryCallTakesOneSample) {
    Random reference(5);
    reference.Next(100);
    reference.Next(100);
    reference.Next(100);
    int fourth = reference.Next(100);

    Random random(5);
    // Only one result is possible here and in the next call, yet both must use up a sample.
    // Otherwise the last draw would not be the fourth of the sequence.
    EXPECT_EQ(random.Next(1), 0);
    EXPECT_EQ(random.Next(5, 6), 5);
    random.NextDouble();
    EXPECT_EQ(random.Next(100), fourth);
}

TEST(Random, BoundsAndErrors) {
    Random random(3);
    // An empty range is no error and gives the lower bound, although the upper bound is otherwise
    // excluded.
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_EQ(random.Next(2, 2), 2);
    EXPECT_THROW(random.Next(-1), Core::Utils::ArgumentOutOfRangeError);
    EXPECT_THROW(random.Next(3, 2), Core::Utils::ArgumentOutOfRangeError);
    for (int i = 0; i < 1000; ++i) {
        int value = random.Next(-3, 4);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 4);
        double d = random.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        // The distance between these bounds is 4294967295, more than an int holds, so taking it in
        // int would overflow.
        int wide = random.Next(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
}
