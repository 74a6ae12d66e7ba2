/*
 * Guards the names and numbers of the player item ids: each name must parse back to its value, and
 * no name may occur twice. Some numbers are pinned as well, so that inserting or reordering
 * members is noticed.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/PlayerItemId.h"

using Model::Players::PlayerItemId;
using Model::Players::PlayerItemIdExtensions;

TEST(PlayerItemId, EveryMemberReadsBackByItsNameAndTheNumbersAreFixed) {
    const auto& names = Core::Utils::NamesOf<PlayerItemId>();
    EXPECT_EQ(names.size(), 30u);
    std::set<std::string_view> seen;
    for (const auto& [value, name] : names.entries()) {
        EXPECT_EQ(Core::Utils::TryParse<PlayerItemId>(name), value) << name;
        EXPECT_EQ(ToString(value), name);
        EXPECT_TRUE(seen.insert(name).second) << name;
    }
    EXPECT_EQ(static_cast<int>(PlayerItemId::gem), 7);
    EXPECT_EQ(static_cast<int>(PlayerItemId::unlimitedLives), 13);
    EXPECT_EQ(static_cast<int>(PlayerItemId::piggyScore12), 21);
    EXPECT_EQ(static_cast<int>(PlayerItemId::seasonPassTokens), 29);
    EXPECT_EQ(ToString(PlayerItemId::seasonPassTokens), "seasonPassTokens");
}

// Walks through the whole name table, so a newly added member is expected not to be a coin until
// it is listed here.
TEST(PlayerItemId, CoinsAreBothRegionsAndRewardCoinsButNotOlderCoins) {
    const std::set<PlayerItemId> coins = {PlayerItemId::coin1, PlayerItemId::coin2, PlayerItemId::rewardCoin};
    for (const auto& entry : Core::Utils::NamesOf<PlayerItemId>().entries()) {
        EXPECT_EQ(PlayerItemIdExtensions::IsCoin(entry.value), coins.count(entry.value) == 1) << entry.name;
    }
}
