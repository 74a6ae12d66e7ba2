/*
 * Runs the level commands for start, win, loss, second chance, advert doubling and boosters on a
 * test player, then checks items, lives, journal and outgoing calls. A start takes a life and
 * counts an attempt; a win gives the life back, raises the hotel's level and clears the attempts,
 * while a loss leaves all three as they are. Win and loss take a level summary and a shared
 * results object, and the advert command needs that same object after the win. Life changes,
 * rewards and analytics events land in one recorder, so their relative order can be compared.
 */
#include "CommandsFixture.h"
#include "foundation/events/EventsPlayer.h"
#include "foundation/events/GameEvents.h"
#include "progress/commands/level/BuySecondChanceCommand.h"
#include "progress/commands/level/DoubleRewardForVideoAdsCommand.h"
#include "progress/commands/level/GameLoseCommand.h"
#include "progress/commands/level/GameStartCommand.h"
#include "progress/commands/level/GameWinCommand.h"
#include "progress/commands/level/UseBoosterCommand.h"

using namespace ProgressTest;
using namespace Core::Commands::GameLevel;
using Model::Happenings::HappeningType;
using Model::Players::SubStates::PlayerHappeningSeasonPassState;

namespace {

class LevelCommandsTest : public CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        // Life changes are written to the same recorder as rewards and analytics, so a test can
        // check where among them the life is given back.
        livesWatch = Model::GameEvents::GameEvents<Model::GameEvents::Events::LivesCountChangedEvent>::Add(
            [this](const auto& e) { calls.Add("lives " + std::to_string(e.delta)); });
    }
    void TearDown() override {
        // The handler captures this fixture, so it has to be gone before the fixture is torn down
        // and destroyed.
        Model::GameEvents::GameEvents<Model::GameEvents::Events::LivesCountChangedEvent>::Remove(livesWatch);
        CommandsTest::TearDown();
    }

    // Builds the summary a win or loss command takes. The hotel is read from the player at the
    // time of the call, so a test that needs another hotel must set currentHotelId first. The
    // three counts differ from each other, so an effect that reads the wrong one shows up in the
    // result.
    LevelSummary Level(int32_t levelNum, bool hard = false, bool tutorialLife = false) {
        LevelSummary level;
        level.hotelId = player->progress.hotels.currentHotelId;
        level.levelNum = levelNum;
        level.hard = hard;
        level.tutorialLife = tutorialLife;
        level.likes = 11;
        level.smiles = 4;
        level.foodServed = 6;
        return level;
    }

    // A season pass, a gold kitty, a smiles marathon and a cascade on food, all running.
    void StartAllEvents() {
        StartEvent(HappeningType::seasonPass, 1);
        auto kitty = StartEvent(HappeningType::goldKitty, 2);
        // The tests below show three of these numbers at work: a normal win adds 5 to the kitty, a
        // hard one adds 8, and the score stops at 100.
        MetaOf(kitty).goldKitty = Model::Happenings::HappeningMetaGoldKitty{0, 100, 5, 8, "qv.piggy_for_3",
                                                                            PlayerItemId::piggyScore3};
        auto marathon = StartEvent(HappeningType::marathon, 3);
        // With smiles as the target, a win adds the summary's 4 smiles to the marathon score, not
        // its 11 likes.
        MetaOf(marathon).marathon.emplace().target = Model::Happenings::MarathonTarget::smiles;
        auto cascade = StartEvent(HappeningType::cascade, 4);
        // The multi cascade's third slot counts food served.
        MetaOf(cascade).cascade = Model::Happenings::HappeningMetaCascade{
            Model::Happenings::CascadeType::multi, &Core::AppModule::Happenings::Cascade::Cascades::multiCascade()};
        // Slot ids count from zero, so 2 is the third slot.
        cascade.state->cascade.currentSlotId = 2;
        // Replaces the token rule with one that only records its arguments, so the tests see
        // whether a win called it and with which attempt number.
        PlayerHappeningSeasonPassState::levelWinTokensRule = [this](Core::App&, const Model::Happenings::HappeningMeta&,
                                                                    PlayerHappeningSeasonPassState&, bool hard,
                                                                    int32_t attempt) {
            calls.Add("seasonPassTokens hard=" + std::to_string(hard) + " attempt=" + std::to_string(attempt));
        };
    }

    void LoseOneLife() { player->lives.ContextNow(false).RemoveOneLife(); }

    Model::GameEvents::GameEvents<Model::GameEvents::Events::LivesCountChangedEvent>::HandlerId livesWatch = 0;
};

}  // namespace

// Compares the whole call list, so an extra, missing or moved effect fails the test.
TEST_F(LevelCommandsTest, WinAppliesItsEffectsInOrder) {
    StartAllEvents();
    ASSERT_TRUE(Run(GameStartCommand(false, now)));
    // Drops what the setup and the start recorded, so the list compared below holds the win's
    // calls alone.
    calls.calls.clear();
    log.Clear();
    // The results object gets the recorder too, which puts the moment the base reward is worked
    // out into the same list. With both hard flags set, the 30 coins become 60.
    auto results = std::make_shared<FixedLevelResults>(30, true, &calls);
    ASSERT_TRUE(Run(GameWinCommand(Level(5, true), results)));

    // The season pass rule still sees attempt 1, the one counted by the start, although the
    // attempts are back at 0 after the win. The coinbox entry shows the amount added and then the
    // new total, both 8 here because the kitty was empty. The achieved event carries the level
    // number plus one, 5 + 1 = 6.
    const std::vector<std::string> expected = {
        "seasonPassTokens hard=1 attempt=1",
        "baseRewards 60",
        "wardrobeOffer",
        "advReel",
        "coinbox 8 8",
        "marathonPopupFlag",
        "lives 1",
        "reward levelWinReward Reward coin1:60",
        "appsFlyer af_level_5",
        "appsFlyer af_level_achieved af_level=6",
        "firebase tutorial_complete",
    };
    EXPECT_EQ(calls.calls, expected);
    // The hotel's own level goes up by one, from 1 to 2; it is not taken from the summary, which
    // says level 5.
    EXPECT_EQ(player->progress.hotels.Get(1).level, 2);
    EXPECT_EQ(player->progress.hotels.Get(1).currentLevelAttempt, 0);
    EXPECT_EQ(Count(PlayerItemId::coin1), 100 + 60);
    EXPECT_EQ(player->marathons.GetActive(3)->score, 4);
    // The third slot counts food, so this is the summary's foodServed.
    EXPECT_EQ(player->happenings.Get(4).cascade.lastCollectedTargetCount, 6);
    // The cascade's own command is journalled before the win.
    const auto journal = Journal();
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_NE(journal[0].find("SetCascadeLastCollectedTargetCountCommand"), std::string::npos);
    EXPECT_EQ(journal[1], "| Command: Core.Commands.GameLevel.GameWinCommand(hotel: 1, level: 5)");
    EXPECT_TRUE(player->achievements.GetPlayerAchievement(Model::AchievementsModel::AchievementId::winningStreak)
                    ->resetAfterRestart);
}

TEST_F(LevelCommandsTest, WinInAnEarlierHotelGivesOnlyTheGoldKitty) {
    StartAllEvents();
    player->progress.hotels.CreateNewHotelIfNotExist(2);
    // The player now owns hotel 2 but plays in hotel 1. This must be set before Level(7) is
    // called, since the summary copies the current hotel.
    player->progress.hotels.currentHotelId = 1;
    SetCount(PlayerItemId::piggyScore3, 97);
    ASSERT_TRUE(Run(GameWinCommand(Level(7), std::make_shared<FixedLevelResults>(10, false))));
    // 97 + 5 would be 102.
    EXPECT_EQ(Count(PlayerItemId::piggyScore3), 100);  // capped at the kitty's maximum
    EXPECT_EQ(player->marathons.GetActive(3), nullptr);
    EXPECT_EQ(player->happenings.Get(4).cascade.lastCollectedTargetCount, std::nullopt);
    const std::vector<std::string>& c = calls.calls;
    // The call reports the nominal 5 of a normal win and the capped total, not the 3 that were
    // really added.
    EXPECT_EQ(std::count(c.begin(), c.end(), "coinbox 5 100"), 1);
    EXPECT_EQ(std::count(c.begin(), c.end(), "marathonPopupFlag"), 1);
    for (const auto& call : c) EXPECT_EQ(call.rfind("seasonPassTokens", 0), std::string::npos);
}

TEST_F(LevelCommandsTest, LivesAtStartAndWin) {
    struct Case {
        const char* name;
        bool tutorialLife;
        int livesLost;  // before the start
        int32_t afterStart, afterWin;
    };
    const std::vector<Case> cases = {
        {"full", false, 0, 4, 5},
        {"tutorialLevelCostsNothing", true, 0, 5, 5},
        {"winNeverGoesAboveTheMaximum", false, 0, 4, 5},
        {"oneMissing", false, 1, 3, 4},
    };
    for (const Case& c : cases) {
        // A new player for each case, so lives lost in one do not carry over to the next. A new
        // player has 5 lives: with one missing the start goes from 4 to 3 and the win back to 4.
        UsePlayer(std::make_shared<Model::Players::Player>("u1"));
        for (int i = 0; i < c.livesLost; ++i) LoseOneLife();
        ASSERT_TRUE(Run(GameStartCommand(c.tutorialLife, now))) << c.name;
        EXPECT_EQ(player->lives.ContextNow(false).GetCurrentLives(), c.afterStart) << c.name;
        ASSERT_TRUE(Run(GameWinCommand(Level(3, false, c.tutorialLife), std::make_shared<FixedLevelResults>(1, false))));
        EXPECT_EQ(player->lives.ContextNow(false).GetCurrentLives(), c.afterWin) << c.name;
        EXPECT_EQ(player->progress.hotels.Get(1).currentLevelAttempt, 0);
    }
    // With no life left the level does not start.
    while (!player->lives.ContextNow(false).IsZeroLives()) LoseOneLife();
    log.Clear();
    // The refused command returns false and leaves its reason in the log.
    EXPECT_FALSE(Run(GameStartCommand(false, now)));
    EXPECT_TRUE(log.Contains("Cannot start level with zero lives"));
}

TEST_F(LevelCommandsTest, AttributionEventsByLevel) {
    struct Case {
        int32_t levelNum;
        std::vector<std::string> events;
    };
    // Every win sends the achieved event with the level plus one. Levels 5, 10 and 23 also send an
    // event of their own, and 5 and 10 a firebase one; level 7 stands for a level with nothing
    // extra.
    const std::vector<Case> cases = {
        {5, {"appsFlyer af_level_5", "appsFlyer af_level_achieved af_level=6", "firebase tutorial_complete"}},
        {10, {"appsFlyer af_level_10", "appsFlyer af_level_achieved af_level=11", "firebase level_up"}},
        {23, {"appsFlyer af_level_23", "appsFlyer af_level_achieved af_level=24"}},
        {7, {"appsFlyer af_level_achieved af_level=8"}},
    };
    for (const Case& c : cases) {
        calls.calls.clear();
        Run(GameWinCommand(Level(c.levelNum), std::make_shared<FixedLevelResults>(1, false)));
        std::vector<std::string> sent;
        for (const auto& call : calls.calls) {
            // Keeps just the analytics calls, since a win also records rewards and other effects.
            if (call.rfind("appsFlyer", 0) == 0 || call.rfind("firebase", 0) == 0) sent.push_back(call);
        }
        EXPECT_EQ(sent, c.events) << c.levelNum;
    }
}

TEST_F(LevelCommandsTest, LossGivesHalfAndLeavesLevelAttemptsAndLives) {
    Run(GameStartCommand(false, now));
    // Read after the start, so the life already paid is not part of the comparison.
    const int32_t lives = player->lives.ContextNow(false).GetCurrentLives();
    ASSERT_TRUE(Run(GameLoseCommand(Level(4), std::make_shared<FixedLevelResults>(31, false))));
    // Half of 31 is rounded down to 15.
    EXPECT_EQ(Count(PlayerItemId::coin1), 100 + 15);
    EXPECT_EQ(player->progress.hotels.Get(1).level, 1);
    EXPECT_EQ(player->progress.hotels.Get(1).currentLevelAttempt, 1);
    EXPECT_EQ(player->lives.ContextNow(false).GetCurrentLives(), lives);
    EXPECT_FALSE(player->achievements.GetPlayerAchievement(Model::AchievementsModel::AchievementId::winningStreak)
                     ->resetAfterRestart);
}

TEST_F(LevelCommandsTest, SecondChanceCostsTwentyGemsPerDefeatAndNeedsThem) {
    struct Case {
        int32_t defeatNumber, gems;
        bool runs;
        int32_t gemsAfter;
    };
    // The price is 20 gems times the defeat number. A second defeat costs 40, so 45 gems leave 5,
    // while 39 are one short and stay untouched.
    const std::vector<Case> cases = {{1, 20, true, 0}, {2, 45, true, 5}, {2, 39, false, 39}, {3, 0, false, 0}};
    for (const Case& c : cases) {
        SetCount(PlayerItemId::gem, c.gems);
        BuySecondChanceCommand command(c.defeatNumber);
        EXPECT_EQ(command.costGems, c.defeatNumber * 20);
        EXPECT_EQ(Run(command), c.runs) << c.defeatNumber << " " << c.gems;
        EXPECT_EQ(Count(PlayerItemId::gem), c.gemsAfter);
    }
}

TEST_F(LevelCommandsTest, AdvertDoublesTheWinRewardOnce) {
    // One object is shared by the win and the advert commands, because the doubling depends on
    // what the win stored in it.
    auto results = std::make_shared<FixedLevelResults>(25, true);
    EXPECT_FALSE(Run(DoubleRewardForVideoAdsCommand(results)));  // nothing won yet
    Run(GameWinCommand(Level(2, true), results));
    EXPECT_TRUE(Run(DoubleRewardForVideoAdsCommand(results)));
    EXPECT_FALSE(Run(DoubleRewardForVideoAdsCommand(results)));
    // The starting 100, then 50 for the win and 50 for the one advert that was accepted.
    EXPECT_EQ(Count(PlayerItemId::coin1), 100 + 50 + 50);
}

TEST_F(LevelCommandsTest, BoosterUseSpendsOneAndCountsItInTheSpendStatistics) {
    SetCount(PlayerItemId::speedBooster, 2);
    Run(UseBoosterCommand(PlayerItemId::speedBooster));
    EXPECT_EQ(Count(PlayerItemId::speedBooster), 1);
    EXPECT_EQ(Journal().back(), "| Command: Core.Commands.GameLevel.UseBoosterCommand(playerItemId: speedBooster)");
    Run(UseBoosterCommand(PlayerItemId::speedBooster));
    EXPECT_EQ(Count(PlayerItemId::speedBooster), 0);
    // The extra parentheses keep the commas of the map out of the macro's argument list.
    EXPECT_EQ(player->items.spendStats, (std::map<PlayerItemId, int32_t>{{PlayerItemId::speedBooster, 2}}));
}
