/*
 * Checks the season pass through its state object, through commands run on the fixture's player
 * and through the analytics calls they cause. StartPass starts live event 1 and fills in its
 * metadata; the tests then write levels, tokens or dates straight into the state, ask a rule or
 * run a command, and read the state back. Goals and times live in the metadata while progress
 * lives in the player's record, so many calls need both. Test times are in seconds but stored
 * dates are in milliseconds, hence the factors of 1000.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandsFixture.h"
#include "data/player/happenings/HappeningMeta.h"
#include "data/player/happenings/PlayerHappening.h"
#include "foundation/core/json/JsonHelper.h"
#include "progress/commands/AppAccess.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "progress/commands/happenings/HappeningCommands.h"
#include "progress/commands/happenings/SeasonPassCommands.h"
#include "progress/commands/level/GameStartCommand.h"
#include "progress/commands/level/GameWinCommand.h"
#include "progress/RewardUtils.h"

namespace ProgressTest {
namespace {

using namespace Core::Commands::Happenings;
using Model::Happenings::ActiveHappening;
using Model::Happenings::HappeningType;
using Model::Players::SubStates::PlayerHappeningSeasonPassState;
using Model::Players::SubStates::StartScreenType;

constexpr int64_t day = 86400;

// MetaOf and State give references into the running event, so a test can change goals, promo or
// counters after StartPass and the commands work with the changed values.
class SeasonPassTest : public CommandsTest {
protected:
    // A 30-day pass from T0 with goals 50 and 50 and a golden safe of 100.
    ActiveHappening StartPass(std::vector<int32_t> goals = {50, 50}) {
        // The id 1 is relied on by the commands and the Remove calls in the tests below.
        ActiveHappening pass = StartEvent(HappeningType::seasonPass, 1);
        auto& meta = MetaOf(pass);
        meta.name = "spring";
        meta.start = {T0 * 1000, 0};
        meta.end = {(T0 + 30 * day) * 1000, 0};
        meta.durationTillEnd = true;
        auto& section = meta.seasonPass.emplace();
        // One entry per attempt, with the last one serving later attempts too: 10 for the first, 6
        // for the second, and a fifth try still earns 3.
        section.tokensPerLevelWin = {10, 6, 3};
        section.tokensPerHardLevelWin = {20};
        for (int32_t goal : goals) section.levels.push_back({goal, {}, {}});
        section.goldenSafe.goal = 100;
        return pass;
    }
    static PlayerHappeningSeasonPassState& State(const ActiveHappening& pass) { return pass.state->seasonPass; }
    void Win(const ActiveHappening& pass, int32_t attempt, bool hard = false) {
        // Goes straight to the token rule with a given attempt number, so no level has to be
        // started, lost or won through commands.
        State(pass).ApplyTokensReward(app, *pass.meta, hard, attempt);
    }
};

// The single goal of 1000 is far above the largest income of 20, so no level is passed and
// tokens() shows the whole income of the win.
TEST_F(SeasonPassTest, TokensOfAWinByAttemptDoubledInADoubleWin) {
    struct Case {
        int32_t attempt;
        bool doubleWin;
        int32_t tokens;
    };
    for (const Case& c : {Case{1, false, 10}, Case{2, false, 6}, Case{5, false, 3}, Case{1, true, 20}, Case{5, true, 6}}) {
        // Both the player's record and the running list are cleared, so that event 1 can be
        // started anew and no tokens carry over from the previous case.
        player->happenings.Remove(1);
        happenings->running.clear();
        const auto pass = StartPass({1000});
        // Started an hour ago, well inside the two days a double win lasts.
        if (c.doubleWin) State(pass).values.doubleWinLastStartDate = (now - 3600) * 1000;
        Win(pass, c.attempt);
        EXPECT_EQ(State(pass).tokens(), c.tokens) << c.attempt << (c.doubleWin ? " double" : "");
    }
}

// 40 + 70 makes 110: 50 pass the first level, 50 the second, and 10 stay towards the golden safe.
// The total counts passed levels as well, so it is 110 of 50 + 50 + 100 = 200. Later 95 + 20 would
// be 115 but stops at 100, and a further win adds nothing.
TEST_F(SeasonPassTest, IncomePassesLevelsAndStopsAtTheGoldenSafe) {
    const auto pass = StartPass();
    State(pass).values.tokens = 40;
    State(pass).ApplyTokensReward(app, *pass.meta, 70);
    EXPECT_EQ(State(pass).level(), 2);
    EXPECT_EQ(State(pass).tokens(), 10);
    EXPECT_EQ(State(pass).GetTotalTokens(*pass.meta), 110);
    EXPECT_EQ(State(pass).GetTotalMaxTokens(*pass.meta), 200);
    State(pass).values.tokens = 95;
    State(pass).ApplyTokensReward(app, *pass.meta, 20);
    EXPECT_EQ(State(pass).tokens(), 100);
    EXPECT_TRUE(State(pass).IsGoldenSafeReached(*pass.meta));
    Win(pass, 1, true);
    EXPECT_EQ(State(pass).tokens(), 100);
}

TEST_F(SeasonPassTest, BuyingALevelChargesItsPriceAndNeedsTheGems) {
    const auto pass = StartPass({50, 50, 50, 50, 50});
    struct Case {
        int32_t level, gems;
        bool bought;
        int32_t gemsAfter;
    };
    // The price grows with the level: 2 gems at level 0, where 1 is too few, and 3 at level 3,
    // where 5 leave 2 and 2 are too few. A refusal keeps both gems and tokens.
    for (const Case& c : {Case{0, 2, true, 0}, Case{0, 1, false, 1}, Case{3, 5, true, 2}, Case{3, 2, false, 2}}) {
        State(pass).values.level = c.level;
        State(pass).values.tokens = 30;
        SetCount(PlayerItemId::gem, c.gems);
        EXPECT_EQ(Run(BuyLevelSeasonPass(pass.meta)), c.bought) << c.level << " " << c.gems;
        EXPECT_EQ(Count(PlayerItemId::gem), c.gemsAfter);
        EXPECT_EQ(State(pass).level(), c.bought ? c.level + 1 : c.level);
        EXPECT_EQ(State(pass).tokens(), c.bought ? 0 : 30);  // the 30 are dropped
    }
    // Level 5 is past the last of the five levels, so there is no next level to buy and the
    // purchase goes to the safe.
    State(pass).values.level = 5;
    State(pass).values.tokens = 20;
    SetCount(PlayerItemId::gem, 10);
    ASSERT_TRUE(Run(BuyLevelSeasonPass(pass.meta)));
    EXPECT_EQ(State(pass).tokens(), 100);  // at the end it fills the safe
    EXPECT_EQ(State(pass).level(), 5);
}

// A payer gets one discount near the end of the pass; others get up to three, here around days 7,
// 16 and 25. Windows that passed without a discount come back as skipped: on day 16 with none
// shown that is 1, on day 26 it is 2, and with one already shown it is 1.
TEST_F(SeasonPassTest, DiscountWindows) {
    struct Case {
        bool payer;
        int32_t shown;
        int64_t atDay;  // whole days from the start; the pass lasts 30
        bool starts;
        int32_t skipped;
    };
    for (const Case& c : std::vector<Case>{{true, 0, 25, true, 0},
                                           {true, 0, 23, false, 0},
                                           {true, 1, 26, false, 0},
                                           {false, 0, 7, true, 0},
                                           {false, 0, 10, false, 0},
                                           {false, 0, 16, true, 1},
                                           {false, 0, 26, true, 2},
                                           {false, 1, 16, true, 0},
                                           {false, 1, 26, true, 1},
                                           {false, 2, 16, false, 0},
                                           {false, 2, 25, true, 0},
                                           {false, 3, 26, false, 0}}) {
        player->happenings.Remove(1);
        happenings->running.clear();
        const auto pass = StartPass();
        player->tracking.isPayer = c.payer;
        State(pass).values.discountShownCount = c.shown;
        // The start value of -1 is not a valid answer, so the test also sees a rule that leaves
        // the count unset when it refuses.
        int32_t skipped = -1;
        const int64_t at = T0 + c.atDay * day + 3600;
        EXPECT_EQ(PlayerHappeningSeasonPassState::IsDiscountCanBeStarted(*player, &pass, at, skipped), c.starts)
            << c.payer << " " << c.shown << " day " << c.atDay;
        EXPECT_EQ(skipped, c.skipped) << c.payer << " " << c.shown << " day " << c.atDay;
    }
    // A discount started counts the skipped ones, lasts 2 days and stops the others.
    player->happenings.Remove(1);
    happenings->running.clear();
    const auto pass = StartPass();
    player->tracking.isPayer = false;
    // The count goes from 0 to 3: one for the discount started and two for the skipped ones passed
    // in.
    ASSERT_TRUE(Run(SeasonPassDiscountStartedCommand(1, {(T0 + 16 * day) * 1000, 0}, 2)));
    EXPECT_EQ(State(pass).values.discountShownCount, 3);
    EXPECT_TRUE(State(pass).IsDiscountActive(T0 + 18 * day));
    EXPECT_FALSE(State(pass).IsDiscountActive(T0 + 18 * day + 1));
    int32_t skipped = 0;
    State(pass).values.discountShownCount = 2;
    EXPECT_FALSE(PlayerHappeningSeasonPassState::IsDiscountCanBeStarted(*player, &pass, T0 + 17 * day, skipped));
    // With two shown, day 26 lies in the last window and the discount from day 16 has run out, so
    // it is the golden ticket that refuses this one.
    State(pass).values.hasGoldenTicket = true;
    EXPECT_FALSE(PlayerHappeningSeasonPassState::IsDiscountCanBeStarted(*player, &pass, T0 + 26 * day, skipped));
}

// Near the end an earlier double win matters even once it has run out. On day 28 one begun on day
// 24.5 does not stop a new one, but one begun on day 25.5 does, though its two days ended on day
// 27.5.
TEST_F(SeasonPassTest, DoubleWinOnDaysTwoAndSeventeenAndInTheLastThreeDays) {
    const auto pass = StartPass();
    struct Case {
        double atDay;
        std::optional<double> lastStartDay;
        bool starts;
    };
    for (const Case& c : std::vector<Case>{{1.5, {}, false},
                                           {2.1, {}, true},
                                           {3.0, {}, false},
                                           {3.0, 2.375, false},  // still active
                                           {17.9, {}, true},
                                           {25.5, {}, false},
                                           {26.5, {}, true},
                                           {27.5, {}, true},
                                           {28.0, 24.5, true},
                                           {28.0, 25.5, false}}) {
        // One pass serves the whole table, so the date left by the previous case has to go first.
        State(pass).values.doubleWinLastStartDate.reset();
        if (c.lastStartDay) State(pass).values.doubleWinLastStartDate = static_cast<int64_t>((T0 + *c.lastStartDay * day) * 1000);
        EXPECT_EQ(PlayerHappeningSeasonPassState::IsDoubleWinCanBeStarted(&pass, static_cast<int64_t>(T0 + c.atDay * day)),
                  c.starts)
            << c.atDay;
    }
    // Started on day 2 at 09:00: active until day 4 at 09:00 inclusive.
    const int64_t started = T0 + 2 * day + 9 * 3600;
    ASSERT_TRUE(Run(SeasonPassDoubleWinStartedCommand(1, {started * 1000, 0})));
    EXPECT_TRUE(State(pass).IsDoubleWinActive(started + 2 * day));
    EXPECT_FALSE(State(pass).IsDoubleWinActive(started + 2 * day + 1));
}

TEST_F(SeasonPassTest, OfferAndStartScreens) {
    const auto pass = StartPass();
    // Read as minutes, 1440 is one day and 4320 three days, which gives the window checked below:
    // open from day 1, still open at exactly day 4, closed one second later.
    MetaOf(pass).seasonPass->promo = Model::Happenings::SeasonPassPromo{{}, {}, 1440, 4320, "a", "b"};
    struct Case {
        int64_t at;
        bool active;
    };
    for (const Case& c : {Case{T0 + day - 1, false}, Case{T0 + day, true}, Case{T0 + 4 * day, true}, Case{T0 + 4 * day + 1, false}})
        EXPECT_EQ(PlayerHappeningSeasonPassState::IsOfferActive(pass, c.at), c.active) << c.at - T0;
    EXPECT_TRUE(PlayerHappeningSeasonPassState::IsOfferCanBeShown(pass, T0 + 2 * day));
    // The offer is still active on day 2, as the cases above show; it is hidden because the player
    // now counts as a payer.
    ASSERT_TRUE(Run(SavePlayerPayingStatusCommand(true)));
    EXPECT_FALSE(PlayerHappeningSeasonPassState::IsOfferCanBeShown(pass, T0 + 2 * day));

    using Screen = StartScreenType;
    EXPECT_TRUE(PlayerHappeningSeasonPassState::IsStartScreenCanBeShownAndNotFinished(&pass, T0, Screen::start));
    // Refused although day 27 is late enough: the start screen has not been shown yet. Once that
    // is recorded, the same screen opens at day 26, four days before the end, and closes again
    // when its own showing is recorded.
    EXPECT_FALSE(PlayerHappeningSeasonPassState::IsStartScreenCanBeShownAndNotFinished(&pass, T0 + 27 * day, Screen::over));
    ASSERT_TRUE(Run(SeasonPassStartScreenShownCommand(1, {T0 * 1000, 0})));
    EXPECT_FALSE(PlayerHappeningSeasonPassState::IsStartScreenCanBeShownAndNotFinished(&pass, T0, Screen::start));
    EXPECT_FALSE(PlayerHappeningSeasonPassState::IsStartScreenCanBeShownAndNotFinished(&pass, T0 + 26 * day - 1, Screen::over));
    EXPECT_TRUE(PlayerHappeningSeasonPassState::IsStartScreenCanBeShownAndNotFinished(&pass, T0 + 26 * day, Screen::over));
    ASSERT_TRUE(Run(SeasonPassStartScreenOverShownCommand(1, {(T0 + 26 * day) * 1000, 0})));
    EXPECT_FALSE(PlayerHappeningSeasonPassState::IsStartScreenCanBeShownAndNotFinished(&pass, T0 + 27 * day, Screen::over));
    EXPECT_FALSE(PlayerHappeningSeasonPassState::IsStartScreenCanBeShownAndNotFinished(nullptr, T0, Screen::start));
}

// The index -1 is accepted like a level, and the free and the gold reward of one index are tracked
// apart. The stored text holds just the two fields that were set; counters still at their defaults
// are left out.
TEST_F(SeasonPassTest, RewardsAreRecordedOnceAndTheStoredFormIsSparse) {
    const auto pass = StartPass();
    SetCount(PlayerItemId::gem, 0);
    ASSERT_TRUE(Run(CollectSeasonPassRewardCommand(pass.meta, -1, false, {Model::Rewards::Reward(PlayerItemId::gem, 4)})));
    EXPECT_TRUE(State(pass).IsRewardCollected(-1, false));
    EXPECT_FALSE(State(pass).IsRewardCollected(-1, true));
    EXPECT_EQ(Count(PlayerItemId::gem), 4);
    // An empty reward list is enough to mark the safe as collected.
    ASSERT_TRUE(Run(CollectSeasonPassGoldenSafeCommand(pass.meta, {})));
    const auto stored = Core::Utils::JsonHelper::ToJson(*State(pass).ToDto(false));
    EXPECT_EQ(stored, R"({"collectedLevels":[-1],"goldenSafeCollected":true})");
    EXPECT_EQ(Journal().front(),
              "| Command: Core.Commands.Happenings.CollectSeasonPassRewardCommand(id: 1, name: spring, levelIdx: -1, "
              "isGoldReward: False, rewards: [" +
                  Model::Rewards::Reward(PlayerItemId::gem, 4).ToString() + "])");

    // A state whose one set field is the double win date must not count as empty, or the date
    // would be lost on saving. A state with nothing set gives no stored form at all.
    PlayerHappeningSeasonPassState onlyDoubleWin;
    onlyDoubleWin.values.doubleWinLastStartDate = 5000;
    ASSERT_FALSE(onlyDoubleWin.IsEmpty());
    EXPECT_EQ(PlayerHappeningSeasonPassState(onlyDoubleWin.ToDto(false)).values.doubleWinLastStartDate, 5000);
    EXPECT_FALSE(PlayerHappeningSeasonPassState().ToDto(false).has_value());
}

TEST_F(SeasonPassTest, TheGoldenTicketRaisesTheLivesAndDeliversAtOnce) {
    const auto pass = StartPass();
    // 8 → 5 and 7 → 5 keep the missing lives; 2 of 8 (6 missing) stays 2.
    struct Case {
        int32_t lives, after;
    };
    // One player runs through all the cases, so the lives left by one are the start of the next. A
    // case added after the one that ends at 2 of 5 would not start from full lives.
    for (const Case& c : {Case{8, 5}, Case{7, 5}, Case{2, 2}}) {
        State(pass).SetGoldenTicket(app, true);
        EXPECT_EQ(Core::Commands::ShortcutsOf(app).maxLives(), 8);
        EXPECT_EQ(player->lives.Context(true, now).GetCurrentLives(), 8);
        const int32_t missing = 8 - c.lives;
        // Lives are set through the refill time: 2 of 8 means 6 missing, so six times the time for
        // one life. With none missing nothing is set. The first argument of Context has to match
        // the ticket state, as it decides between a maximum of 8 and 5.
        if (missing) player->lives.Context(true, now).SetTimeToRefill(missing * Core::Constants::secondsForRefillOneLife);
        ASSERT_EQ(player->lives.Context(true, now).GetCurrentLives(), c.lives);
        State(pass).SetGoldenTicket(app, false);
        EXPECT_EQ(player->lives.Context(false, now).GetCurrentLives(), c.after) << c.lives;
        EXPECT_EQ(Core::Commands::ShortcutsOf(app).maxLives(), 5);
    }
    auto& hotel = player->progress.hotels.GetFirstHotel();
    auto& upgrade = hotel.upgrades.begin()->second;
    upgrade.deliveryTime = std::chrono::sys_seconds(std::chrono::seconds(now + 3 * 3600));
    // Besides setting the ticket, this call brings the delivery due in three hours forward to the
    // present moment.
    GiveGoldenTicket(app, State(pass));
    EXPECT_EQ(upgrade.deliveryTime, std::chrono::sys_seconds(std::chrono::seconds(now)));
    EXPECT_TRUE(State(pass).hasGoldenTicket());
}

TEST_F(SeasonPassTest, GenericRecordCommands) {
    auto meta = std::make_shared<Model::Happenings::HappeningMeta>();
    meta->id = 5;
    meta->name = "five";
    ASSERT_TRUE(Run(ActivateHappeningCommand(meta)));
    EXPECT_EQ(player->happenings.Get(5).activated.unixMillis, now * 1000);
    // A second activation of the same id throws, so the first activation time cannot be
    // overwritten.
    EXPECT_ANY_THROW(Run(ActivateHappeningCommand(meta)));

    ASSERT_TRUE(Run(HappeningPopupStoreLastPopupStateCommand(5, 3)));
    EXPECT_EQ(player->happenings.Get(5).lastPopupState, 3);
    // An empty value clears the stored state, and the journal then prints nothing after the colon.
    ASSERT_TRUE(Run(HappeningPopupStoreLastPopupStateCommand(5, std::nullopt)));
    EXPECT_FALSE(player->happenings.Get(5).lastPopupState.has_value());
    EXPECT_EQ(Journal().back(),
              "| Command: Core.Commands.Happenings.HappeningPopupStoreLastPopupStateCommand(happeningId: 5, lastPopupState: )");

    // Records older than 60 days go, unless still running.
    auto add = [&](int32_t id, int64_t activated) {
        player->happenings.Add(std::make_shared<Model::Players::SubStates::PlayerHappening>(id, Core::Utils::DateTimeOffset{activated * 1000, 0}));
    };
    // The limit is exclusive: 60 days and one second goes, exactly 60 days stays.
    add(6, now - 60 * day - 1);
    add(7, now - 60 * day);
    auto still = StartEvent(HappeningType::goldKitty, 8);
    // At 90 days this record is well past the limit, but its event is still in the running list,
    // so it is kept and the log says so.
    still.state->activated = {(now - 90 * day) * 1000, 0};
    CleanHappeningsCommand clean(*player, *happenings);
    ASSERT_TRUE(Run(clean));
    EXPECT_FALSE(player->happenings.Contains(6));
    EXPECT_TRUE(player->happenings.Contains(7));
    EXPECT_TRUE(player->happenings.Contains(8));
    EXPECT_TRUE(log.Contains("Active happening 8 is too old but still active"));
    player->happenings.Remove(8);
    happenings->running.clear();
    // Records 5 and 7 remain and neither is too old, so there is nothing to remove and the command
    // is refused.
    EXPECT_FALSE(Run(CleanHappeningsCommand(*player, *happenings)));
}

TEST_F(SeasonPassTest, ActivationFinishingAndTokensReachAnalytics) {
    const auto lines = [this](const char* prefix) {
        // Keeps the calls that start with the given prefix, in the order they were made.
        std::vector<std::string> found;
        for (const auto& call : calls.calls)
            if (call.rfind(prefix, 0) == 0) found.push_back(call);
        return found;
    };
    auto kitty = std::make_shared<Model::Happenings::HappeningMeta>();
    kitty->id = 5;
    kitty->name = "five";
    kitty->tpe = HappeningType::goldKitty;
    ASSERT_TRUE(Run(ActivateHappeningCommand(kitty)));
    ASSERT_TRUE(Run(FinishHappeningCommand({kitty, player->happenings.GetOrNull(5)})));
    EXPECT_EQ(lines("happening"), (std::vector<std::string>{"happeningActivated goldKitty 5 five",
                                                           "happeningDeactivated goldKitty 5 five"}));

    // Every change of tokens or levels reports both counters once, after the change.
    const auto pass = StartPass();
    // The skin becomes part of the counter names expected below.
    MetaOf(pass).seasonPass->skin = Model::Happenings::SeasonPassSkin::cabaret;
    // An ASSERT inside a change leaves just that lambda, so the counters are still compared
    // afterwards.
    struct Case {
        const char* what;
        int32_t level, tokens;
        std::function<void()> change;
        const char* counters;
    };
    // Counters read tokens/level/maximum, once for the whole pass and once for the current level
    // or safe. A first win with 45 tokens makes 55: level 1 is reached with 5 of 50 left over, and
    // the whole pass stands at 55 of 200. A bought level drops its 30 tokens, so the total is
    // exactly 50.
    const std::vector<Case> cases{
        {"a reward of tokens past the last level", 0, 40,
         [&] {
             Model::Rewards::RewardUtils::ApplyRewards(*player, app, {Model::Rewards::Reward(PlayerItemId::seasonPassTokens, 70)},
                                                       Core::Commands::Main::RewardType::inAppPurchase);
         },
         "counters seasonPassTokensAll_cabaret_1=110/2/200 seasonPassTokensLocal_cabaret_1=10/2/100"},
        {"a won level", 0, 45,
         [&] {
             ASSERT_TRUE(Run(Core::Commands::GameLevel::GameStartCommand(false, now)));
             Core::Commands::GameLevel::LevelSummary level;
             level.hotelId = player->progress.hotels.currentHotelId;
             level.levelNum = player->progress.hotels.Get(level.hotelId).level;
             ASSERT_TRUE(Run(Core::Commands::GameLevel::GameWinCommand(level, std::make_shared<FixedLevelResults>(10, false))));
         },
         "counters seasonPassTokensAll_cabaret_1=55/1/200 seasonPassTokensLocal_cabaret_1=5/1/50"},
        {"a level bought for gems", 0, 30,
         [&] {
             SetCount(PlayerItemId::gem, 2);
             ASSERT_TRUE(Run(BuyLevelSeasonPass(pass.meta)));
         },
         "counters seasonPassTokensAll_cabaret_1=50/1/200 seasonPassTokensLocal_cabaret_1=0/1/50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        State(pass).values.level = c.level;
        State(pass).values.tokens = c.tokens;
        // Cleared once the state is set and right before the change, so the single line expected
        // can come from this change alone.
        calls.calls.clear();
        c.change();
        EXPECT_EQ(lines("counters"), std::vector<std::string>{c.counters});
    }
}

}  // namespace
}  // namespace ProgressTest
