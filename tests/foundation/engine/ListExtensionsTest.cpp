/*
 * Pins down how list items are moved, picked and shuffled, on short lists that can be followed by
 * hand. Move finds its item by value and takes a target counted before removal, while Shift takes
 * two positions and swaps neighbours from one to the other. Positions out of range throw, and a
 * refused Move must leave the list as it was.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/engine/ListExtensions.h"

using Core::Utils::Engine::ListExtensions;
using Strings = std::vector<std::string>;

TEST(ListExtensions, MoveTakesTheItemOutAndPutsItAtThePositionCountedBefore) {
    struct Case {
        std::string item;
        // An item moved to the right lands one lower than the number given: a starts at 0 with
        // target 3, and once it is out that slot is 2. The list's size, 5 here, is allowed and
        // means the end.
        int newIndex;
        Strings expected;
    };
    const Case cases[] = {
        {"a", 3, {"b", "c", "a", "d", "e"}},  // between the old third and fourth
        {"e", 0, {"e", "a", "b", "c", "d"}},
        {"b", 5, {"a", "c", "d", "e", "b"}},
        {"c", 2, {"a", "b", "c", "d", "e"}},
        {"zz", 1, {"a", "b", "c", "d", "e"}},  // not in the list
    };
    for (const auto& c : cases) {
        Strings list{"a", "b", "c", "d", "e"};
        ListExtensions::Move(list, c.item, c.newIndex);
        EXPECT_EQ(list, c.expected) << c.item << " to " << c.newIndex;
    }
    Strings list{"a", "b"};
    EXPECT_THROW(ListExtensions::Move(list, std::string("a"), 3), Core::Utils::ArgumentOutOfRangeError);
    EXPECT_EQ(list, (Strings{"a", "b"}));  // nothing lost

    auto x = std::make_shared<int>(1);
    std::vector<std::shared_ptr<int>> pointers{nullptr, x};
    ListExtensions::Move(pointers, std::shared_ptr<int>(), 2);  // a null item moves nothing
    EXPECT_EQ(pointers[0], nullptr);
}

TEST(ListExtensions, ShiftSwapsStepByStep) {
    Strings forward{"a", "b", "c", "d"};
    // The swaps run abcd, bacd, bcad, so the items passed over keep their order.
    ListExtensions::Shift(forward, 0, 2);
    EXPECT_EQ(forward, (Strings{"b", "c", "a", "d"}));
    Strings backward{"a", "b", "c", "d"};
    ListExtensions::Shift(backward, 3, 1);
    EXPECT_EQ(backward, (Strings{"a", "d", "b", "c"}));
    // Unlike in Move, the target must be an existing position, so 4 is refused for four items.
    EXPECT_THROW(ListExtensions::Shift(backward, 0, 4), Core::Utils::ArgumentOutOfRangeError);
}

TEST(ListExtensions, GetByIndexOrLastFallsBackToTheLast) {
    const std::vector<int> list{5, 6, 7};
    EXPECT_EQ(ListExtensions::GetByIndexOrLast(list, 9), 7);
    EXPECT_EQ(ListExtensions::GetByIndexOrLast(list, 1), 6);
    // Only positions past the end fall back; a negative one throws, and an empty list has no last
    // item to return.
    EXPECT_THROW(ListExtensions::GetByIndexOrLast(list, -1), Core::Utils::ArgumentOutOfRangeError);
    EXPECT_THROW(ListExtensions::GetByIndexOrLast(std::vector<int>{}, 0), Core::Utils::ArgumentOutOfRangeError);
}

TEST(ListExtensions, ShuffleKeepsTheElementsAndFollowsItsSource) {
    std::vector<int> list(20);
    for (int i = 0; i < 20; ++i) list[i] = i;
    std::vector<int> first = list, second = list, shared = list;
    Core::Utils::Random a(7), b(7);
    ListExtensions::Shuffle(first, a);
    ListExtensions::Shuffle(second, b);
    EXPECT_EQ(first, second);
    // Holds for this seed and length; a shuffle can in principle return the order it was given.
    EXPECT_NE(first, list);
    ListExtensions::Shuffle(shared);
    // The order drawn without a given source is not fixed here, so sorting leaves just the content
    // to compare.
    std::sort(shared.begin(), shared.end());
    EXPECT_EQ(shared, list);
}
