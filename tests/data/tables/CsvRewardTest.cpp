/*
 * Checks the parser that turns two neighbouring csv cells into a reward: the item at the given
 * index and its count in the cell after it. The first test covers names, numbers and the fallback
 * count, the second the indexes and items that raise an error.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "data/tables/CsvReward.h"
#include "foundation/core/log/Errors.h"

using Core::Utils::CsvReward;
using Model::Players::PlayerItemId;
using Model::Rewards::Reward;

TEST(CsvReward, ReadsTheItemAndTheCountOfTwoNeighbouringCells) {
    struct Case {
        std::vector<std::string_view> row;
        int idx;
        Reward expected;
    };
    // An item may be given by name or by number, so "7" is gem. A count that is no number, such as
    // "lots" or an empty cell, becomes the default of 9 passed below.
    const Case cases[] = {
        {{"gem", "5"}, 0, Reward(PlayerItemId::gem, 5)},
        {{"x", "confetti", "2", "y"}, 1, Reward(PlayerItemId::confetti, 2)},
        {{"7", "3"}, 0, Reward(PlayerItemId::gem, 3)},  // an item by its number
        {{"coin1", "lots"}, 0, Reward(PlayerItemId::coin1, 9)},
        {{"coin1", ""}, 0, Reward(PlayerItemId::coin1, 9)},
    };
    for (const auto& c : cases) {
        const Reward reward = CsvReward::ParseFromCsv(c.row, c.idx, 9);
        EXPECT_EQ(reward, c.expected) << c.row[static_cast<size_t>(c.idx)];
        EXPECT_FALSE(reward.skin.has_value());
        EXPECT_FALSE(reward.avatar.has_value());
    }
}

TEST(CsvReward, FailsForCellsOutsideTheRowAndForUnknownItems) {
    struct Case {
        std::vector<std::string_view> row;
        int idx;
        std::string message;
    };
    // The index must leave room for the count cell, and names are matched with their case, so
    // "Gem" is unknown.
    const Case cases[] = {
        {{"gem", "5"}, 1, "CsvReward: Invalid csv index: 1."},  // the last cell has no count beside it
        {{"gem", "5"}, -1, "CsvReward: Invalid csv index: -1."},
        {{}, 0, "CsvReward: Invalid csv index: 0."},
        {{"Gem", "5"}, 0, "CsvReward: Cannot parse rewardId: Gem."},
        {{"", "5"}, 0, "CsvReward: Cannot parse rewardId: ."},
        {{"30", "5"}, 0, "CsvReward: Cannot parse rewardId: 30."},
    };
    for (const auto& c : cases) {
        try {
            CsvReward::ParseFromCsv(c.row, c.idx, 0);
            // Reached only if parsing returned normally. An exception of another type passes the
            // handler and fails the test too.
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const Core::Utils::InvalidOperationError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}
