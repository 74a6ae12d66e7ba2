// Whole levels through the road, headless, with the player's own commands and file:
// from the play button to the return to the hotel view.
#include "LevelRoadFixture.h"
#include "progress/commands/level/BuySecondChanceCommand.h"

namespace LevelRoadTest {
namespace {

using Model::Players::PlayerItemId;

class LevelPlayTest : public LevelRoadTest {
protected:
    // The player as the file holds it now.
    std::unique_ptr<Model::Players::Player> Saved() const { return std::make_unique<Model::Players::Player>(FileDto()); }
    int32_t LivesOf(Model::Players::Player& p) const { return p.lives.Context(false, now).GetCurrentLives(); }
};

TEST_F(LevelPlayTest, ANewPlayerWinsTheFirstLevelWithTheirOwnUpgradesAndComesBackBeforeTheSecond) {
    PlayerAt(1);
    auto& hotel = player->progress.hotels.Get(1);
    const int32_t coins = Count(PlayerItemId::coin1);

    StartFromPlayButton();
    EXPECT_EQ(flow->game()->activeUpgrades.ToListOfString(), hotel.GetActiveUpgrades().ToListOfString());
    EXPECT_EQ(&flow->levelMain(), flow->game()->main);
    flow->game()->values.coins = 40;  // what the guests paid
    Win();
    ASSERT_TRUE(RunUntil([this]() { return static_cast<bool>(ui->winContinue); }));
    ui->winContinue();
    pump.Frames(2);

    EXPECT_FALSE(flow->game());
    EXPECT_EQ(routines->runs, std::vector{Core::AppModule::Routines::AppRoutinesContext::levelWin});
    const auto saved = Saved();
    EXPECT_EQ(saved->progress.hotels.Get(1).level, 2);
    EXPECT_GT(saved->items.GetAmount(PlayerItemId::coin1), coins);
    EXPECT_EQ(LivesOf(*saved), 5);  // the first level gives its life
}

TEST_F(LevelPlayTest, ALostLevelTakesTheSecondChanceLosesAgainAndReturnsWithOneLifeFewer) {
    PlayerAt(10, 5);
    SetCount(PlayerItemId::gem, 100);
    flow->StartButtonClicked();
    ASSERT_EQ(tasks.startPopups.size(), 1u);
    tasks.startPopups[0]->onStartLevel.Invoke({});
    ASSERT_TRUE(RunUntil([this]() { return Running(); }));
    EXPECT_EQ(Lives(), 4);

    // The first loss: the goal notice, then the offer, bought as the popup buys it.
    Lose();
    WaitFor("GoalNotMetPopup")->End();
    auto offer = WaitFor("SecondChancePopup");
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->defeatNumber, 1);
    Core::Commands::GameLevel::BuySecondChanceCommand buy(offer->defeatNumber);
    app.commands->ExecuteOrFail(buy);
    offer->onPurchaseEnd(true);
    offer->End();
    ASSERT_TRUE(RunUntil([this]() { return Running(); }));
    EXPECT_FALSE(flow->game()->pause());
    EXPECT_EQ(flow->game()->secondChance.continuesCount, 1);

    // The second: the offer costs more; given up, the level is lost.
    flow->game()->over.admGameLose = false;
    pump.Frames(2);
    Lose();
    WaitFor("GoalNotMetPopup")->End();
    offer = WaitFor("SecondChancePopup");
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->defeatNumber, 2);
    offer->onPurchaseEnd(false);
    offer->End();
    auto losePopup = WaitFor("LevelLosePopup");
    ASSERT_TRUE(losePopup);
    losePopup->lose.onClose();
    pump.Frames(2);

    EXPECT_FALSE(flow->game());
    EXPECT_EQ(routines->runs, std::vector{Core::AppModule::Routines::AppRoutinesContext::levelLose});
    const auto saved = Saved();
    EXPECT_EQ(LivesOf(*saved), 4);
    EXPECT_EQ(saved->items.GetAmount(PlayerItemId::gem), 80);
    EXPECT_EQ(saved->progress.hotels.Get(1).level, 10);
    EXPECT_EQ(saved->progress.hotels.Get(1).currentLevelAttempt, 1);
}

}  // namespace
}  // namespace LevelRoadTest
