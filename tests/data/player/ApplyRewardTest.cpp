#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "DesignTablesFixture.h"
#include "common/App.h"
#include "common/AppProxy.h"
#include "common/RewardDto.h"
#include "common/RewardDto.h"
#include "data/player/Player.h"
#include "events/HappeningModule.h"
#include "foundation/core/ServerTime.h"
#include "platform/Log.h"
#include "platform/device/DataFolder.h"
#include "platform/time/Clock.h"
#include "progress/RewardUtils.h"
#include "progress/RewardUtils.h"
#include "progress/commands/CommandsModule.h"
#include "services/analytics/StatsModule.h"
#include "support/TempFolder.h"

using Core::Commands::Main::RewardType;
using Model::Happenings::HappeningType;
using Model::Players::Player;
using Model::Players::PlayerItemId;
using Model::Players::SubStates::PlayerHappening;
using Model::Players::SubStates::PlayerHappeningSeasonPassState;
using Model::Rewards::Reward;
using Model::Rewards::RewardDto;
using Model::Rewards::RewardUtils;

namespace {

// In seconds. The clock and DateTimeOffset take milliseconds, hence T * 1000 elsewhere; that
// product no longer fits 32 bits.
constexpr int64_t T = 1'800'000'000;

// Holds copies of the arguments of one OnReward call, so they can be compared after the call has
// returned.
struct ReportedGrant {
    std::vector<Reward> rewards;
    RewardType rewardType;
    std::optional<int32_t> rewardTier;
    std::optional<std::string> rewardId;
};

// Keeps the reports in call order; an empty list means that no grant got as far as being reported.
class RecordingStats final : public Core::Managers::Analytics::StatsModule {
public:
    void OnReward(const std::vector<Reward>& rewards, RewardType rewardType, std::optional<int32_t> rewardTier,
                  const std::optional<std::string>& rewardId) override {
        grants.push_back({rewards, rewardType, rewardTier, rewardId});
    }
    std::vector<ReportedGrant> grants;
};

// At most one running season pass.
class OneSeasonPass final : public Core::AppModule::Happenings::HappeningModule {
public:
    // Notes the question before answering, so lookups are counted even while no pass runs. The
    // answer does not depend on the type or time asked for; tests check those through asked.
    std::optional<Model::Happenings::ActiveHappening> GetFirstActiveEventMetaByType(HappeningType type,
                                                                                    int64_t now) override {
        asked.emplace_back(type, now);
        if (!running) return std::nullopt;
        return running;
    }
    std::vector<Model::Happenings::ActiveHappening> GetActiveHappenings(
        int64_t, const std::function<bool(const Model::Happenings::HappeningMeta&)>&) override {
        return {};
    }
    // Empty means no season pass. Callers get a copy, but its state is a shared pointer, so tokens
    // added through the copy show up here too.
    std::optional<Model::Happenings::ActiveHappening> running;
    std::vector<std::pair<HappeningType, int64_t>> asked;
};

class ApplyRewardTest : public DesignTablesTest {
protected:
    // The base SetUp has to come first: it resets the tables and their reader, and would throw
    // away the shipped tables if it ran after UseShippedTables.
    void SetUp() override {
        DesignTablesTest::SetUp();
        UseShippedTables();
        // The command module saves the player file there.
        Platform::DataFolder::SetPath(dataFolder.Path().string());
        // The clock is replaced before ServerTime starts, so whatever the start reads from it is
        // already T.
        Platform::Clock::SetUtcNow([] { return T * 1000; });
        Core::Utils::ServerTime::RunOnStart();
        UsePlayer(R"({"userId":"u1"})");
        app.stats = stats;
        app.happeningModule = happenings;
        app.commands = std::make_shared<Core::Commands::CommandsModule>(std::make_shared<Core::AppLifetime::AppProxyImpl>(&app));
    }
    // Undoes the process-wide settings of SetUp and StartSeasonPass, which would otherwise carry
    // over into the next test.
    void TearDown() override {
        // The rule is static and may capture a test's own behaviour, such as the throwing one
        // below. It is cleared even when the test never set it.
        PlayerHappeningSeasonPassState::tokensRewardRule = nullptr;
        Core::Utils::ServerTime::RunOnStart();
        Platform::Clock::Reset();
        Platform::DataFolder::ResetPath();
        DesignTablesTest::TearDown();
    }
    // Replaces the whole record, then fetches the pointer again, since the old one belongs to the
    // previous player. Tests that need another player must go through here or player goes stale.
    void UsePlayer(const std::string& text) {
        app.playerProxy->SetPlayer(Player::Deserialize(text));
        player = app.player();
    }
    // Grants as a server reward and leaves tier and id at their defaults. Every reward in the list
    // belongs to one ApplyRewards call, which matters where entries add up.
    void Grant(std::vector<Reward> rewards) { RewardUtils::ApplyRewards(*player, app, rewards, RewardType::serverReward); }
    int32_t Count(PlayerItemId itemId) { return player->items.GetAmount(itemId); }
    // Makes a season pass run from T and installs a rule that adds to its tokens. Without this
    // call the happening module answers that no pass is running.
    void StartSeasonPass() {
        auto meta = std::make_shared<Model::Happenings::HappeningMeta>();
        meta->tpe = HappeningType::seasonPass;
        happenings->running = Model::Happenings::ActiveHappening{
            meta, std::make_shared<PlayerHappening>(77, Core::Utils::DateTimeOffset{T * 1000, 0})};
        PlayerHappeningSeasonPassState::tokensRewardRule = [](Core::App&, const Model::Happenings::HappeningMeta&,
                                                              PlayerHappeningSeasonPassState& state, int32_t count) {
            // Tokens start out absent and count as 0, so a grant of 12 gives 0 + 12.
            state.values.tokens = state.values.tokens.value_or(0) + count;
        };
    }

    // Declared before app and so destroyed after it: the folder outlives the app whose command
    // module saves there.
    TestSupport::TempFolder dataFolder;
    Core::App app;
    // Borrowed from app, not owned; UsePlayer keeps it current.
    Player* player = nullptr;
    // The fixture keeps its own share under the concrete type, as the tests read grants, which the
    // base type does not offer.
    std::shared_ptr<RecordingStats> stats = std::make_shared<RecordingStats>();
    std::shared_ptr<OneSeasonPass> happenings = std::make_shared<OneSeasonPass>();
};

}  // namespace

// Each row starts from 100 coin1, 500 coin2 and 1 gem, and the expected counts include that stock.
TEST_F(ApplyRewardTest, PseudoItemsBecomeTheirEffects) {
    struct Case {
        const char* name;
        std::vector<Reward> rewards;
        // Final amounts, not differences. Items that are not listed go unchecked.
        std::vector<std::pair<PlayerItemId, int32_t>> counts;  // afterwards
    };
    // Ten tokens make one booster and the remainder stays: 25 gives 2 boosters and 5 tokens. Older
    // coins add up by region: B1 and B2 give 5 + 6 = 11 coin1, B3 and B4 give 7 + 8 = 15 coin2,
    // while coinB5 is left as it is.
    const std::vector<Case> cases = {
        {"tokensMakeBoostersByTens",
         {{PlayerItemId::timeBoosterToken, 25}, {PlayerItemId::moneyBoosterToken, 10}},
         {{PlayerItemId::timeBooster, 2}, {PlayerItemId::timeBoosterToken, 5}, {PlayerItemId::moneyBooster, 1},
          {PlayerItemId::moneyBoosterToken, 0}}},
        {"fewerThanTenTokensStay",
         {{PlayerItemId::speedBoosterToken, 9}},
         {{PlayerItemId::speedBooster, 0}, {PlayerItemId::speedBoosterToken, 9}}},
        {"olderCoinsBecomeTheCoinsOfTheirRegion",
         {{PlayerItemId::coinB1, 5}, {PlayerItemId::coinB2, 6}, {PlayerItemId::coinB3, 7}, {PlayerItemId::coinB4, 8},
          {PlayerItemId::coinB5, 9}},
         {{PlayerItemId::coin1, 100 + 11}, {PlayerItemId::coin2, 500 + 15}, {PlayerItemId::coinB1, 0},
          {PlayerItemId::coinB4, 0}, {PlayerItemId::coinB5, 9}}},
        {"goldenPassItemsAreOnlyCleared",
         {{PlayerItemId::goldenPassAvatar, 1}, {PlayerItemId::goldenPassLives, 2}, {PlayerItemId::goldenPassDelivery, 3}},
         {{PlayerItemId::goldenPassAvatar, 0}, {PlayerItemId::goldenPassLives, 0}, {PlayerItemId::goldenPassDelivery, 0}}},
        {"rewardCoinsInTheFirstRegion", {{PlayerItemId::rewardCoin, 40}}, {{PlayerItemId::coin1, 140}, {PlayerItemId::rewardCoin, 0}}},
        {"seasonPassTokensWithoutASeasonPassAreGone", {{PlayerItemId::seasonPassTokens, 7}}, {{PlayerItemId::seasonPassTokens, 0}}},
        {"plainItemsAreAdded", {{PlayerItemId::gem, 3}, {PlayerItemId::gem, 0}}, {{PlayerItemId::gem, 4}}},
    };
    for (const Case& c : cases) {
        // A fresh player for each row, so that tokens and coins left by one row do not count in
        // the next.
        UsePlayer(R"({"userId":"u1","items":[{"id":"coin1","amount":100},{"id":"coin2","amount":500},{"id":"gem","amount":1}]})");
        Grant(c.rewards);
        for (const auto& [itemId, count] : c.counts) EXPECT_EQ(Count(itemId), count) << c.name << " " << ToString(itemId);
    }
}

// The first grant leaves 2 boosters and 5 tokens; 5 more complete a ten and make the third
// booster. The remainder therefore has to stay in the stored count between grants.
TEST_F(ApplyRewardTest, TokensLeftOverCountTowardsTheNextGrant) {
    Grant({{PlayerItemId::timeBoosterToken, 25}});
    Grant({{PlayerItemId::timeBoosterToken, 5}});
    EXPECT_EQ(Count(PlayerItemId::timeBooster), 3);
    EXPECT_EQ(Count(PlayerItemId::timeBoosterToken), 0);
}

// The reward counts minutes and the end time is in seconds: 30 * 60 = 1800 after T. The second
// grant extends that end by 10 * 60 = 600, giving T + 2400 rather than T + 600.
TEST_F(ApplyRewardTest, UnlimitedLifeMinutesBecomeUnlimitedTime) {
    Grant({{PlayerItemId::unlimitedLives, 30}});
    EXPECT_EQ(Count(PlayerItemId::unlimitedLives), 0);
    EXPECT_EQ(player->lives.unlimitedLivesTimeEnd, T + 1800);
    Grant({{PlayerItemId::unlimitedLives, 10}});
    EXPECT_EQ(player->lives.unlimitedLivesTimeEnd, T + 2400);  // added to the running grant
}

TEST_F(ApplyRewardTest, RewardCoinsGoToTheRegionOfTheFurthestHotelWhateverHotelIsOpen) {
    UsePlayer(R"({"userId":"u1","progress":{"hotels":[{"id":1,"level":60},{"id":5,"level":3}]}})");
    // Opens the first hotel, so that choosing the region by the open hotel would pay coin1. Hotel
    // 5 is the furthest one and its region pays coin2.
    player->progress.hotels.currentHotelId = 1;
    Grant({{PlayerItemId::rewardCoin, 100}});
    EXPECT_EQ(Count(PlayerItemId::coin2), 100);
    EXPECT_EQ(Count(PlayerItemId::coin1), 0);
}

TEST_F(ApplyRewardTest, SeasonPassTokensFeedTheRunningSeasonPass) {
    StartSeasonPass();
    Grant({{PlayerItemId::seasonPassTokens, 7}, {PlayerItemId::seasonPassTokens, 5}});
    EXPECT_EQ(Count(PlayerItemId::seasonPassTokens), 0);
    EXPECT_EQ(happenings->running->state->seasonPass.values.tokens, 12);
    // Two entries lead to a single lookup: they are summed to 7 + 5 = 12 as items before the
    // conversion runs. The time asked for is in seconds.
    ASSERT_EQ(happenings->asked.size(), 1u);
    EXPECT_EQ(happenings->asked[0], std::make_pair(HappeningType::seasonPass, T));
}

TEST_F(ApplyRewardTest, AFailingEffectStopsTheGrantWithWhatWasAppliedBeforeKept) {
    StartSeasonPass();
    // Has to follow StartSeasonPass, which installs its own rule and would overwrite this one.
    PlayerHappeningSeasonPassState::tokensRewardRule = [](auto&, auto&, auto&, int32_t) {
        throw std::runtime_error("season pass broken");
    };
    EXPECT_THROW(Grant({{PlayerItemId::speedBoosterToken, 10}, {PlayerItemId::seasonPassTokens, 1},
                        {PlayerItemId::coinB1, 2}}),
                 std::runtime_error);
    EXPECT_EQ(Count(PlayerItemId::speedBooster), 1);
    // The tokens leave the count before the rule runs, so they are gone although the rule threw.
    EXPECT_EQ(Count(PlayerItemId::seasonPassTokens), 0);
    // The coins were added along with the other rewards, but their conversion comes after the
    // season pass, so they still sit under the older id.
    EXPECT_EQ(Count(PlayerItemId::coinB1), 2);  // not reached
    // Reporting is the last step, and the exception leaves ApplyRewards before it.
    EXPECT_TRUE(stats->grants.empty());
}

TEST_F(ApplyRewardTest, SkinsAndAvatarsJoinTheOwnedAndTheNewSetsOnlyWhenNotOwned) {
    UsePlayer(R"({"userId":"u1","itemSets":{"skins":["Zev/Hats/Cowboy"]}})");
    Grant({Reward::Skin("Zev/Hats/Cowboy"), Reward::Skin("Zev/Suits/Tuxedo"), Reward::Avatar("avatar07")});
    Grant({Reward::Avatar("avatar07")});
    // The stored Cowboy and the granted Tuxedo. Granting an owned skin again neither adds it nor
    // marks it as new.
    EXPECT_EQ(player->items.skins.count(), 2u);
    EXPECT_FALSE(player->items.newSkins.Contains("Zev/Hats/Cowboy"));
    EXPECT_TRUE(player->items.newSkins.Contains("Zev/Suits/Tuxedo"));
    EXPECT_TRUE(player->items.avatars.Contains("avatar07"));
    EXPECT_EQ(player->items.newAvatars.count(), 1u);
    // Skins go to the sets alone and leave nothing in the count under their item id.
    EXPECT_EQ(Count(PlayerItemId::skin), 0);
}

TEST_F(ApplyRewardTest, TheGrantIsReportedOnceAfterItWasApplied) {
    // No count can be -1, so this value would reveal that the report never came.
    int32_t timeBoostersWhenReported = -1;
    const std::vector<Reward> rewards = {{PlayerItemId::timeBoosterToken, 10}, {PlayerItemId::gem, 2}};
    struct CountingStats final : Core::Managers::Analytics::StatsModule {
        std::function<void()> onReward;
        void OnReward(const std::vector<Reward>&, RewardType, std::optional<int32_t>,
                      const std::optional<std::string>&) override {
            onReward();
        }
    };
    RewardUtils::ApplyRewards(*player, app, rewards, RewardType::dailyGiftReward, 3, std::string("day3"));
    ASSERT_EQ(stats->grants.size(), 1u);
    // The report carries the rewards as granted, still 10 tokens, and not the booster they became.
    EXPECT_EQ(stats->grants[0].rewards, rewards);
    EXPECT_EQ(stats->grants[0].rewardType, RewardType::dailyGiftReward);
    EXPECT_EQ(stats->grants[0].rewardTier, 3);
    EXPECT_EQ(stats->grants[0].rewardId, "day3");

    auto counting = std::make_shared<CountingStats>();
    // Reads the count while OnReward is running, which tells whether the effects are already in
    // place at that moment.
    counting->onReward = [&] { timeBoostersWhenReported = Count(PlayerItemId::timeBooster); };
    app.stats = counting;
    RewardUtils::ApplyRewards(*player, app, rewards, RewardType::dailyGiftReward);
    // The earlier grant made one booster and this one a second. A report sent before the
    // conversion would see 1.
    EXPECT_EQ(timeBoostersWhenReported, 2);
}

TEST_F(ApplyRewardTest, OlderCoinsAreConvertedOnceHeldAndTheConversionIsMarked) {
    // The fixture's player holds no older coins, so nothing is converted and the mark stays unset.
    RewardUtils::MaybeConvertCurrency(*player, app);
    EXPECT_FALSE(player->tracking.aBTest10CurrencyConverted);

    UsePlayer(R"({"userId":"u1","items":[{"id":"coinB3","amount":12},{"id":"timeBoosterToken","amount":10}]})");
    RewardUtils::MaybeConvertCurrency(*player, app);
    EXPECT_EQ(Count(PlayerItemId::coin2), 12);
    EXPECT_EQ(Count(PlayerItemId::timeBooster), 1);  // every pseudo-item is consumed
    EXPECT_TRUE(player->tracking.aBTest10CurrencyConverted);
    // The conversion changes counts without being a grant, so the stats module hears nothing.
    EXPECT_TRUE(stats->grants.empty());
}

TEST(RewardFromDto, ExchangedRewardsReadAsSkinThenAvatarThenKnownItem) {
    struct Case {
        RewardDto dto;
        std::optional<Reward> reward;
    };
    // The first row names a skin, an avatar and an item, and the skin wins; without it the avatar
    // does. Item names are case-sensitive, so Gem is unknown, and a missing name is treated as an
    // unknown empty one.
    const Case cases[] = {
        {RewardDto("gem", 4, "Zev/Hats/Cowboy", "avatar03"), Reward::Skin("Zev/Hats/Cowboy")},
        {RewardDto("gem", 4, std::nullopt, "avatar03"), Reward::Avatar("avatar03")},
        {RewardDto::SimpleReward("speedBoosterToken", 20), Reward(PlayerItemId::speedBoosterToken, 20)},
        {RewardDto::SimpleReward("Gem", 2), std::nullopt},
        {RewardDto(std::nullopt, 2, std::nullopt, std::nullopt), std::nullopt},
    };
    Platform::LogCapture log;
    for (const Case& c : cases) EXPECT_EQ(Reward::TryCreateRewardFromDto(c.dto), c.reward) << c.dto.ToString();
    EXPECT_EQ(log.Lines(Platform::LogLevel::warning),
              (std::vector<std::string>{"Reward: Unknown PlayerItemId: Gem, count: 2", "Reward: Unknown PlayerItemId: , count: 2"}));

    // Entries that cannot be read are dropped from a list and the others keep their order: ruby
    // disappears between gem and the avatar.
    const std::vector<RewardDto> list = {RewardDto::SimpleReward("gem", 1), RewardDto::SimpleReward("ruby", 1),
                                         RewardDto::AvatarReward("avatar07")};
    EXPECT_EQ(Reward::FromDtos(list), (std::vector<Reward>{Reward(PlayerItemId::gem, 1), Reward::Avatar("avatar07")}));
    EXPECT_TRUE(Reward::FromDtos({}).empty());
}
