// The built-in cascades' slots and the player's cascade state in its stored form: the
// start date in milliseconds, the keys left out when absent, the chests' looks coming
// back from the slot on reading, and stored entries that cannot be rewards skipped.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/player/happenings/ActiveHappening.h"
#include "data/player/happenings/PlayerHappening.h"
#include "data/player/happenings/PlayerHappeningCascadeState.h"
#include "data/tables/cascade/CascadeInfo.h"
#include "foundation/core/json/JsonHelper.h"
#include "platform/Log.h"

namespace {

using namespace Core::AppModule::Happenings::Cascade;
using Core::Utils::JsonHelper;
using Model::Players::PlayerHappeningCascadeStateDto;
using Model::Players::PlayerItemId;
using Model::Players::SubStates::PlayerHappeningCascadeState;
using Model::Rewards::GiftSkin;

// Takes the same two steps as loading: JSON to the stored form, then the constructor, which
// rebuilds the rewards and skips the bad ones.
PlayerHappeningCascadeState Read(const std::string& json) {
    return PlayerHappeningCascadeState(JsonHelper::FromJson<PlayerHappeningCascadeStateDto>(json));
}

// Slots count from 0, so 19 is the last; 20 and -1 have no target instead of failing. The mono
// cascade gives the same target at both slots asked, while the multi cascade changes from slot to
// slot.
TEST(CascadeTables, SlotTargets) {
    struct Case {
        // A reference, so the rows point at the built-in cascades and copy nothing.
        const CascadeInfo& cascade;
        int32_t slot;
        std::optional<CascadeTarget> target;
    };
    const std::vector<Case> cases = {
        {Cascades::colorMonoCascade(), 0, CascadeTarget::roomColorMatched},
        {Cascades::colorMonoCascade(), 17, CascadeTarget::roomColorMatched},
        {Cascades::colorMonoCascade(), 20, std::nullopt},
        {Cascades::colorMonoCascade(), -1, std::nullopt},
        {Cascades::multiCascade(), 0, CascadeTarget::likes},
        {Cascades::multiCascade(), 11, CascadeTarget::roomsCleaned},
        {Cascades::multiCascade(), 19, CascadeTarget::smiles},
        {Cascades::multiCascade(), 20, std::nullopt},
        {Cascades::multiCascade(), -1, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(c.cascade.GetSlotTargetOrNull(c.slot), c.target) << c.slot;
    // Compares addresses: the lookup must hand out the built-in object itself, not an equal copy.
    EXPECT_EQ(Cascades::GetCascadeByType(CascadeType::multi), &Cascades::multiCascade());
    EXPECT_EQ(Cascades::GetCascadeByType(CascadeType::monoRoomColor), &Cascades::colorMonoCascade());
}

TEST(CascadeTables, TwentySlotsOfWhichThreeAreChests) {
    for (const CascadeInfo* cascade : Cascades::cascades()) {
        EXPECT_EQ(cascade->SlotCount(), 20);
        EXPECT_EQ(cascade->cascadeRewards.size(), 20u);
    }
    EXPECT_EQ(Cascades::multiCascade().targets.size(), 20u);
    std::vector<std::pair<int32_t, GiftSkin>> chests;
    const auto& rewards = CascadeRewards::rewards();
    for (size_t i = 0; i < rewards.size(); ++i) {
        // Ids count from 1 and indexes from 0, so the reward at index 10 has id 11. Stored entries
        // use the id.
        EXPECT_EQ(rewards[i].id, static_cast<int32_t>(i) + 1);
        if (rewards[i].type == CascadeRewardType::chest) chests.emplace_back(static_cast<int32_t>(i), rewards[i].rewardSkin);
        else EXPECT_EQ(rewards[i].rewardSkin, GiftSkin::empty);
    }
    // These are indexes; the chests' ids are 11, 15 and 19. The loop above also requires every
    // other reward to have the empty look.
    EXPECT_EQ(chests, (std::vector<std::pair<int32_t, GiftSkin>>{
                          {10, GiftSkin::chest1}, {14, GiftSkin::chest2}, {18, GiftSkin::chest3}}));
}

TEST(PlayerCascadeState, TheStoredFormGoesRoundWithTheDateInMilliseconds) {
    // Absent values read as absent and stay out of the written form.
    const std::string bare = R"({"currentSlotId":3,"lastSavedTargetCount":5,"notAppliedRewards":[]})";
    PlayerHappeningCascadeState state = Read(bare);
    EXPECT_EQ(state.currentSlotId, 3);
    EXPECT_FALSE(state.lastCollectedTargetCount.has_value());
    EXPECT_FALSE(state.lastStartPopupShownDate.has_value());
    // Compared as text, so the order of the keys and the left-out ones count too. The empty reward
    // list is still written.
    EXPECT_EQ(JsonHelper::ToJson(state.ToDto()), bare);

    // The odd 123 milliseconds would be lost if the date passed through whole seconds.
    state.lastStartPopupShownDate = Core::Utils::DateTimeOffset{1'798'761'600'123, 0};
    state.lastCollectedTargetCount = 9;
    // Index 1 is the reward with id 2, which is why cascadeSlotId reads 2 below.
    state.notAppliedCascadeRewards.push_back(CascadeRewards::rewards()[1]);
    const std::string full = JsonHelper::ToJson(state.ToDto());
    // Item ids and amounts are stored as two parallel lists, matched by position. Neither the type
    // nor the look of the reward is written.
    EXPECT_EQ(full,
              R"({"currentSlotId":3,"lastCollectedTargetCount":9,"lastSavedTargetCount":5,)"
              R"("lastStartPopupShownDate":1798761600123,"notAppliedRewards":[{"amounts":[3],"cascadeSlotId":2,"playerItemIds":["gem"]}]})");
    const PlayerHappeningCascadeState back = Read(full);
    EXPECT_EQ(back.lastStartPopupShownDate->unixMillis, 1'798'761'600'123);
    EXPECT_EQ(back.notAppliedCascadeRewards, state.notAppliedCascadeRewards);
    // Plain numbers are written even when they are 0; it is the optional values that are left out.
    EXPECT_EQ(JsonHelper::ToJson(PlayerHappeningCascadeState().ToDto()),
              R"({"currentSlotId":0,"lastSavedTargetCount":0,"notAppliedRewards":[]})");
}

TEST(PlayerCascadeState, AStoredChestComesBackWithItsLookFromItsSlot) {
    PlayerHappeningCascadeState state;
    // Index 10 is the first chest and index 11 a simple reward, so both ways of restoring the type
    // are covered.
    state.notAppliedCascadeRewards = {CascadeRewards::rewards()[10], CascadeRewards::rewards()[11]};
    const PlayerHappeningCascadeState back(state.ToDto());
    ASSERT_EQ(back.notAppliedCascadeRewards.size(), 2u);
    EXPECT_EQ(back.notAppliedCascadeRewards[0].type, CascadeRewardType::chest);
    // The stored entry holds no look, so this value can only come from finding the built-in reward
    // by its id.
    EXPECT_EQ(back.notAppliedCascadeRewards[0].rewardSkin, GiftSkin::chest1);
    EXPECT_EQ(back.notAppliedCascadeRewards[0].rewards, CascadeRewards::rewards()[10].rewards);
    EXPECT_EQ(back.notAppliedCascadeRewards[1].type, CascadeRewardType::simple);
}

TEST(PlayerCascadeState, EntriesThatCannotBeRewardsAreSkippedWithAWarning) {
    Platform::LogCapture log;
    // The second entry names no known item, and the third has two items but one amount, so their
    // pairs cannot be formed. Both are dropped with one warning each; entries 1 and 99 remain.
    const PlayerHappeningCascadeState state = Read(
        R"({"currentSlotId":4,"lastSavedTargetCount":0,"notAppliedRewards":[)"
        R"({"cascadeSlotId":1,"playerItemIds":["confetti"],"amounts":[1]},)"
        R"({"cascadeSlotId":2,"playerItemIds":["diamond"],"amounts":[3]},)"
        R"({"cascadeSlotId":3,"playerItemIds":["unlimitedLives","gem"],"amounts":[15]},)"
        R"({"cascadeSlotId":99,"playerItemIds":["gem"],"amounts":[2]}]})");
    ASSERT_EQ(state.notAppliedCascadeRewards.size(), 2u);
    EXPECT_EQ(state.notAppliedCascadeRewards[0].id, 1);
    // A slot the cascades do not have keeps its items as a simple reward.
    EXPECT_EQ(state.notAppliedCascadeRewards[1].id, 99);
    const std::vector<Model::Rewards::Reward> gems{{PlayerItemId::gem, 2}};
    EXPECT_EQ(state.notAppliedCascadeRewards[1].rewards, gems);
    EXPECT_EQ(log.Lines(Platform::LogLevel::warning).size(), 2u);
}

TEST(PlayerCascadeState, TheCurrentTargetAndThePopupConditions) {
    Model::Happenings::ActiveHappening ah;
    auto meta = std::make_shared<Model::Happenings::HappeningMeta>();
    meta->tpe = Model::Happenings::HappeningType::cascade;
    // The end is in milliseconds and now is in seconds: 2,000,000,000 against 1,800,000,000, so
    // the happening is still running.
    meta->end = Core::Utils::DateTimeOffset{2'000'000'000'000, 0};
    meta->durationTillEnd = true;
    ah.state = std::make_shared<Model::Players::SubStates::PlayerHappening>(1, Core::Utils::DateTimeOffset{0, 0});
    ah.meta = meta;
    const int64_t now = 1'800'000'000;
    // No section: no target.
    EXPECT_EQ(PlayerHappeningCascadeState::GetCurrentTarget(ah), std::nullopt);
    meta->cascade = Model::Happenings::HappeningMetaCascade{CascadeType::multi, &Cascades::multiCascade()};
    // A reference into the shared state, so the changes below are seen by the checks that are
    // given ah.
    auto& cascade = ah.state->cascade;
    cascade.currentSlotId = 2;
    EXPECT_EQ(PlayerHappeningCascadeState::GetCurrentTarget(ah), CascadeTarget::foodServed);

    // At slot 0 with no date stored, the start popup is due and the main popup is not yet.
    cascade.currentSlotId = 0;
    EXPECT_TRUE(PlayerHappeningCascadeState::IsStartPopupCanBeShownOnceAndNotFinished(ah, now));
    EXPECT_FALSE(PlayerHappeningCascadeState::IsMainPopupCanBeShownOnceAndNotFinished(ah, now));
    // Once a date is stored the start popup is not offered again, even though the slot is still 0.
    cascade.lastStartPopupShownDate = Core::Utils::DateTimeOffset{now * 1000, 0};
    EXPECT_FALSE(PlayerHappeningCascadeState::IsStartPopupCanBeShownOnceAndNotFinished(ah, now));
    // Past the first slot the main popup takes over, until a reward is waiting to be applied.
    cascade.currentSlotId = 1;
    EXPECT_TRUE(PlayerHappeningCascadeState::IsMainPopupCanBeShownOnceAndNotFinished(ah, now));
    cascade.notAppliedCascadeRewards.push_back(CascadeRewards::rewards()[0]);
    EXPECT_FALSE(PlayerHappeningCascadeState::IsMainPopupCanBeShownOnceAndNotFinished(ah, now));
    // One past the last slot means the cascade is finished, and there is no target left.
    cascade.currentSlotId = 20;
    EXPECT_EQ(PlayerHappeningCascadeState::GetCurrentTarget(ah), std::nullopt);
}

}  // namespace
