/*
 * Checks what the in-level boosters do: the plain arithmetic and text of the booster set first,
 * then items spent in a running level. Using an item goes through the player's stock, or through
 * the purchase popup when the stock is empty, then through a command, its effect on the level and
 * an analytics record. The fixture's main controller records commands, popups and analytics, and
 * the tests compare those records in order. The last test drives the guests' timers through
 * tutorial events instead of items.
 */
#include <gtest/gtest.h>

#include "foundation/events/EventsTutorial.h"
#include "level/runtime/LevelFixture.h"
#include "level/runtime/analytics/Stat.h"
#include "level/runtime/guests/Guests.h"
#include "level/runtime/stations/FactoryCtl.h"

using Model::Game::ActiveBoosters;
using Model::Players::PlayerItemId;

namespace {

class GameBoostersTest : public LevelTest {};

// A level of the first hotel with its coffee maker.
class StationBoostersTest : public LevelTest {
protected:
    // The level number has to be set in the constructor, which gtest runs before SetUp, so that
    // whatever the base fixture sets up already sees level 10.
    StationBoostersTest() { levelNum = 10; }
};

}  // namespace

TEST(ActiveBoostersTest, Arithmetic) {
    const ActiveBoosters none;
    const ActiveBoosters all{true, true, true};
    // Halving drops the fraction towards zero, so 7 becomes 3 and -3 becomes -1, where rounding
    // down would give -2. The money booster doubles negative amounts as well, so a loss of 4
    // becomes 8.
    EXPECT_EQ(all.ApplyTimeBooster(7), 3);
    EXPECT_EQ(all.ApplyTimeBooster(-3), -1);
    EXPECT_EQ(none.ApplyTimeBooster(7), 7);
    EXPECT_EQ(all.ApplyMoneyBooster(-4), -8);
    EXPECT_EQ(none.ApplyMoneyBooster(5), 5);
    EXPECT_EQ((ActiveBoosters{true, false, true}).ToString(), "speed,money");
    EXPECT_EQ(none.ToString(), "");
    EXPECT_TRUE(none.StatDictionary().empty());
    EXPECT_EQ((ActiveBoosters{false, true, false}).StatDictionary(), (std::map<std::string, int>{{"timerBooster", 1}}));
    const ActiveBoosters speed = none.WithSpeedBooster(true);
    EXPECT_TRUE(speed.speedBooster);
    EXPECT_FALSE(none.speedBooster);  // a copy
}

TEST_F(GameBoostersTest, SpendingAnItemRunsTheCommandTheActionAndTheStatistics) {
    main.items[PlayerItemId::confetti] = 2;
    Start(Plans({Plan(1, 0)}));
    int plays = 0;
    game->boosters.UseConfettiItem();
    plays += ConfettiFired();
    game->boosters.UseConfettiItem();
    plays += ConfettiFired();
    EXPECT_EQ(main.items[PlayerItemId::confetti], 0);
    EXPECT_EQ(main.journal, (std::vector<std::string>{"| Command: UseBoosterCommand(item: confetti)",
                                                      "| Command: UseBoosterCommand(item: confetti)"}));
    EXPECT_EQ(plays, 2);
    EXPECT_EQ(made[0]->confetti, 2);
    EXPECT_EQ(game->stat.spentOnLevelCounts.at(PlayerItemId::confetti), 2);
    ASSERT_EQ(main.analytics.size(), 3u);
    EXPECT_EQ(main.analytics[1].first, "levelItemSpend");
    // The two spend records hold counts of 1 and 2, so each keeps the counts as they were when it
    // was sent. A record sharing the live map would show 2 in both.
    EXPECT_EQ(main.analytics[1].second.spentOnLevelCounts.at(PlayerItemId::confetti), 1);
    EXPECT_EQ(main.analytics[2].second.spentOnLevelCounts.at(PlayerItemId::confetti), 2);
    EXPECT_EQ(main.analytics[2].second.spendType, "inLevelBooster");
    // The player's own spend statistics are the command's: the level reports what it was told.
    EXPECT_EQ(main.analytics[2].second.playerSpendStats.at(PlayerItemId::confetti), 2);
}

TEST_F(GameBoostersTest, WithoutTheItemThePurchasePopupComesFirst) {
    Start(Plans({Plan(1, 0)}));
    bool buy = false;
    // The popup's answer is captured by reference, so setting the flag later changes what the same
    // callback returns on the second use.
    main.buyInPopup = [&](PlayerItemId) { return buy; };
    game->boosters.UseSuperBloomItem();
    EXPECT_EQ(main.popups, (std::vector<std::string>{"BuyBoosterPopup(superBloom, Game)"}));
    EXPECT_TRUE(main.journal.empty());  // closed without buying: nothing happens
    EXPECT_FALSE(game->pause());         // the popup has left its queue
    buy = true;
    game->boosters.UseSuperBloomItem();
    EXPECT_EQ(main.journal, (std::vector<std::string>{"| Command: BuyBoosterCommand(item: superBloom)",
                                                      "| Command: UseBoosterCommand(item: superBloom)"}));
    // The stock goes from 0 to 1 by the purchase and back to 0 by the use that follows in the same
    // call.
    EXPECT_EQ(main.items[PlayerItemId::superBloom], 0);
}

TEST_F(GameBoostersTest, TheSpeedBoosterDuringTheLevelChangesTheLiveTimings) {
    Start(Plans({Plan(1, 0)}));
    EXPECT_EQ(game->zevZidudiSpeed(), 8.0f);
    // The level was started without boosters, so the doubling from 8 to 16 must reach timings that
    // already exist. Both ways of reading the speed have to agree afterwards.
    game->boosters.ActivateSpeedBooster();
    EXPECT_EQ(game->zevZidudiSpeed(), 16.0f);
    EXPECT_EQ(game->cs->timings().zevSpeed(), 16.0f);
}

TEST_F(StationBoostersTest, SuperBloomFillsTheStationsOfTheLevel) {
    main.items[PlayerItemId::superBloom] = 1;
    Start(Plans({Plan(1, 2000)}));
    // The cast to a reference throws if the entity is of another type, which ends the test before
    // the counts are compared.
    auto& factory = dynamic_cast<Model::Game::Entities::FactoryCtl&>(game->GetEntity(Model::Director::EntityId::esCoffeeMaker));
    ASSERT_EQ(factory.items, 0);
    game->boosters.UseSuperBloomItem();
    EXPECT_EQ(factory.items, factory.entity.slots());
}

// The lessons' actions on the guests' timers: fixed green or red, and their end,
// which renews every timer by a confetti action without its animation. Actions of
// the lessons themselves pass the level by.
TEST_F(GameBoostersTest, TheLessonsFixTheGuestsTimersAndFreeThemWithAQuietConfetti) {
    Start(Plans({Plan(1, 0), Plan(2, 2000)}));
    using Core::AppModule::Tutorial::TutorialActionId;
    using Model::Director::GuestTimerState;
    using Model::GameEvents::Events::TutorialActionEvent;
    TutorialActionEvent::Fire(static_cast<TutorialActionId>(75));
    EXPECT_EQ(game->guests.infiniteState, GuestTimerState::green);
    TutorialActionEvent::Fire(static_cast<TutorialActionId>(76));
    EXPECT_EQ(game->guests.infiniteState, GuestTimerState::red);
    EXPECT_NO_THROW(TutorialActionEvent::Fire(TutorialActionId::openMyHotels));
    EXPECT_EQ(game->guests.infiniteState, GuestTimerState::red);
    // The count is pinned at zero first, so that the single confetti found below can come only
    // from the action that ends the timers. The second guest is planned for tick 2000 and has not
    // been made yet.
    ASSERT_EQ(made[0]->confetti, 0);
    TutorialActionEvent::Fire(static_cast<TutorialActionId>(77));
    EXPECT_FALSE(game->guests.infiniteState.has_value());
    EXPECT_EQ(made[0]->confetti, 1);
    EXPECT_FALSE(ConfettiFired());
}
