/*
 * Checks sequences that are walked once, the flattening of nested ones, and random picks and
 * points. Several tests of random code keep two generators with the same seed, one used by the
 * code and one advanced by hand. If both have made the same draws, their next values agree, so a
 * surplus or missing draw is noticed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <set>
#include <vector>

#include "foundation/core/EnumeratorExtensions.h"
#include "foundation/core/RandomUtils.h"

using namespace Core::Utils;

TEST(Enumerator, CopiesShareOnePassAndLoopsContinueFromThePosition) {
    auto source = Enumerator<int>::Of({1, 2, 3, 4});
    auto copy = source;
    ASSERT_TRUE(copy.MoveNext());
    EXPECT_EQ(copy.Current(), 1);
    std::vector<int> rest;
    // The copy has already taken 1 from the shared pass, so this loop starts at 2 and then leaves
    // the copy exhausted as well.
    for (int v : source) rest.push_back(v);
    EXPECT_EQ(rest, (std::vector<int>{2, 3, 4}));
    EXPECT_FALSE(copy.MoveNext());
    EXPECT_FALSE(Enumerator<int>().MoveNext());
}

TEST(EnumeratorExtensions, FlattenRunsNestedEnumeratorsAfterThoseQueuedBefore) {
    using Item = NestedItem<int>;
    auto inner = Enumerator<Item>::Of({Item(2), Item(3)});
    EXPECT_EQ(EnumeratorExtensions::Flatten(Enumerator<Item>::Of({Item(1), Item(inner), Item(4)})).ToVector(),
              (std::vector<int>{1, 4, 2, 3}));

    auto deepest = Enumerator<Item>::Of({Item(5)});
    auto middle = Enumerator<Item>::Of({Item(3), Item(deepest), Item(4)});
    // The outer sequence gives 1 and 2 while the empty enumerator and middle wait in the queue.
    // The empty one adds nothing, middle gives 3 and 4 and queues deepest, and that gives 5.
    auto first = Enumerator<Item>::Of({Item(Enumerator<Item>::Empty()), Item(1), Item(middle), Item(2)});
    EXPECT_EQ(EnumeratorExtensions::Flatten(first).ToVector(), (std::vector<int>{1, 2, 3, 4, 5}));

    // In the untyped form, an element that holds an enumerator of std::any is opened, and other
    // values pass through.
    auto untypedInner = Enumerator<std::any>::Of({std::any(2), std::any(3)});
    auto untyped = EnumeratorExtensions::Flatten(
        Enumerator<std::any>::Of({std::any(1), std::any(untypedInner), std::any(4)}));
    std::vector<int> values;
    for (auto& v : untyped) values.push_back(std::any_cast<int>(v));
    EXPECT_EQ(values, (std::vector<int>{1, 4, 2, 3}));
}

TEST(EnumeratorExtensions, RandomElementAndForEach) {
    EXPECT_THROW(EnumeratorExtensions::RandomElement(std::vector<int>{}), ArgumentOutOfRangeError);
    EXPECT_EQ(EnumeratorExtensions::RandomElement(std::vector<int>{9}), 9);
    std::set<int> seen;
    // An enumerator is used up by its pass, so each draw gets a new one. With even odds, the
    // chance of missing one of three values in 200 draws is about 3 * (2/3)^200, practically zero.
    for (int i = 0; i < 200; ++i) seen.insert(EnumeratorExtensions::RandomElement(Enumerator<int>::Of({1, 2, 3})));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));

    int sum = 0;
    EnumeratorExtensions::ForEach(std::vector<int>{1, 2, 3}, [&](int v) { sum += v; });
    EXPECT_EQ(sum, 6);
}

TEST(RandomUtils, SelectRandomItemsDrawsOncePerIndexAndOnlyWhenAsked) {
    Random random(42), reference(42);
    auto all = RandomUtils::SelectRandomItems(random, 3, 5);
    auto picked = all.ToVector();
    std::vector<int> sorted = picked;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2}));
    // Five items were asked for but there are only three, so three draws are made, each over the
    // items still left: 3, then 2, then 1.
    for (int size : {3, 2, 1}) reference.Next(size);
    EXPECT_EQ(random.Next(1000), reference.Next(1000));

    EXPECT_TRUE(RandomUtils::SelectRandomItems(random, 0, 2).ToVector().empty());
    EXPECT_TRUE(RandomUtils::SelectRandomItems(random, 4, 0).ToVector().empty());
    // Neither of the empty selections made a draw, so the generators are still in step.
    EXPECT_EQ(random.Next(1000), reference.Next(1000));

}

TEST(RandomUtils, SelectRandomItemsKnownOrder) {
    Random random(2024);
    EXPECT_EQ(RandomUtils::SelectRandomItems(random, 10, 4).ToVector(), (std::vector<int>{1, 7, 5, 4}));

    // The index is drawn when it is asked for, so a draw in between changes the next one.
    Random shared(2024);
    auto picks = RandomUtils::SelectRandomItems(shared, 10, 4);
    ASSERT_TRUE(picks.MoveNext());
    EXPECT_EQ(picks.Current(), 1);
    shared.Next(10);
    ASSERT_TRUE(picks.MoveNext());
    // Without the draw in between, the second pick would be 7, as in the list above.
    EXPECT_EQ(picks.Current(), 5);
}

TEST(RandomUtils, PointsInACircleTakeTwoSamples) {
    Random random(11), reference(11);
    for (int i = 0; i < 500; ++i) {
        auto point = RandomUtils::GetPointInCircle(random, 2.5f);
        // The small margin allows for float rounding at the rim.
        ASSERT_LE(point.Magnitude(), 2.5f + 1e-5f);
    }
    // 500 points at two samples each make 1000. A method that rejects points and tries again would
    // use a varying number and fail here.
    for (int i = 0; i < 1000; ++i) reference.NextDouble();
    EXPECT_EQ(random.Next(1000), reference.Next(1000));
}
