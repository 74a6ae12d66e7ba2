/*
 * Pins down the texts, statistics, JSON form and counting of rewards in two shapes, Reward and
 * RewardDto. Reward gives a skin an item id and a count of 1, while the transfer form leaves the
 * id absent and the count at 0. The tests compare freshly built values and share no state.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "common/Reward.h"
#include "common/RewardDto.h"

using Model::Players::PlayerItemId;
using Model::Rewards::PlayerRewardExtensions;
using Model::Rewards::Reward;
using Model::Rewards::RewardDto;

TEST(Reward, TextsAndStatisticsOfItemSkinAndAvatarRewards) {
    const Reward gems(PlayerItemId::gem, 3);
    EXPECT_EQ(gems.ToString(), "Reward gem:3");
    EXPECT_EQ(gems.StatisticsKey(), "gem");
    EXPECT_EQ(gems.StatisticsValue(), 3);

    const Reward skin = Reward::Skin("zev/casual/beach");
    EXPECT_EQ(skin.itemId, PlayerItemId::skin);
    EXPECT_EQ(skin.count, 1);
    EXPECT_EQ(skin.skin, "zev/casual/beach");
    EXPECT_FALSE(skin.avatar.has_value());
    EXPECT_EQ(skin.ToString(), "Reward skin:zev/casual/beach");

    const Reward avatar = Reward::Avatar("12");
    EXPECT_EQ(avatar.itemId, PlayerItemId::avatar);
    EXPECT_EQ(avatar.count, 1);
    EXPECT_FALSE(avatar.skin.has_value());
    EXPECT_EQ(avatar.ToString(), "Reward avatar:12");
    EXPECT_EQ(avatar.StatisticsKey(), "avatar");
}

TEST(RewardDto, FactoriesAndTexts) {
    const RewardDto gems = RewardDto::SimpleReward(PlayerItemId::gem, 3);
    EXPECT_EQ(gems, RewardDto::SimpleReward("gem", 3));
    EXPECT_EQ(gems.ToString(), "{gem: 3}");

    const RewardDto skin = RewardDto::SkinReward("zev/casual/beach");
    EXPECT_FALSE(skin.itemId.has_value());
    EXPECT_EQ(skin.count, 0);
    EXPECT_EQ(skin.ToString(), "{skin: zev/casual/beach}");
    EXPECT_EQ(RewardDto::AvatarReward("4").ToString(), "{avatar: 4}");
    // A skin wins over an avatar in the text.
    EXPECT_EQ(RewardDto("gem", 1, "s", "a").ToString(), "{skin: s}");
}

TEST(RewardDto, JsonLeavesOutAbsentMembersAndReadsThemAsAbsent) {
    // Members come out in alphabetical order because nlohmann::json sorts its keys. The count is
    // written even when it is 0, as the skin below shows, while absent optional members are left
    // out.
    EXPECT_EQ(nlohmann::json(RewardDto::SimpleReward(PlayerItemId::coin2, 40)).dump(),
              R"({"count":40,"itemId":"coin2"})");
    EXPECT_EQ(nlohmann::json(RewardDto::SkinReward("a/b/c")).dump(), R"({"count":0,"skin":"a/b/c"})");

    // An explicit null reads like a missing member, and a missing count gives the same value as
    // the factory.
    const auto read = nlohmann::json::parse(R"({"avatar":"7","itemId":null})").get<RewardDto>();
    EXPECT_EQ(read, RewardDto::AvatarReward("7"));
    const RewardDto full("gem", 2, "s", "a");
    EXPECT_EQ(nlohmann::json(full).get<RewardDto>(), full);
}

TEST(PlayerRewardExtensions, CountsSumTheMatchingRewards) {
    const std::vector<Reward> rewards = {
        PlayerRewardExtensions::Reward(PlayerItemId::coin1, 5), Reward(PlayerItemId::gem, 3),
        Reward(PlayerItemId::rewardCoin, 2), Reward(PlayerItemId::gem, 4), Reward(PlayerItemId::coinB1, 100)};
    // Coins are coin1 and rewardCoin here: 5 + 2 = 7. The 100 of coinB1 stay out.
    EXPECT_EQ(PlayerRewardExtensions::CountAnyCoins(rewards), 7);
    // The two gem entries add up, 3 + 4 = 7; that this equals the coin total is chance. CountItems
    // takes its arguments in either order.
    EXPECT_EQ(PlayerRewardExtensions::CountItems(PlayerItemId::gem, rewards), 7);
    EXPECT_EQ(PlayerRewardExtensions::CountItems(rewards, PlayerItemId::coinB1), 100);
    EXPECT_EQ(PlayerRewardExtensions::CountItems(rewards, PlayerItemId::confetti), 0);
    // The counts of the matching rewards are summed, not the number of matches: 5 + 4 + 100 = 109.
    // The gem reward of exactly 3 fails the test.
    EXPECT_EQ(PlayerRewardExtensions::CountRewards(rewards, [](const Reward& r) { return r.count > 3; }), 109);
    EXPECT_EQ(PlayerRewardExtensions::CountAnyCoins({}), 0);
}
