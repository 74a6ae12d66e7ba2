/*
 * Takes a level through its whole life: prepared from a given plan or a seed, started, ticked, won
 * or lost, and destroyed. The tests change the level's meta data or fire game events, then read
 * the state, the counters and the flow calls recorded by the fixture's main controller. Prepare
 * has to come before StartLevel, and a test that plays several levels destroys the level and its
 * game object and clears the fixture's pointer before it prepares the next one. Fails against a
 * restriction, unmet goals, time running out and failed planning are the endings covered.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEventHandler.h"
#include "foundation/events/GameEvents.h"
#include "level/runtime/guests/GuestOrderFailContext.h"
#include "level/runtime/LevelFixture.h"
#include "level/runtime/guests/Guests.h"
#include "level/runtime/heroes/ZevCtl.h"
#include "level/runtime/heroes/ZidudiCtl.h"
#include "level/runtime/scenario/Scenario.h"
#include "level/runtime/start/Level.h"
#include "platform/Log.h"
#include "platform/scene/SceneManager.h"
#include "scene/characters/HeroObj.h"
#include "services/crash/CrashReportLevelData.h"

using Core::Managers::Crash::CrashReportLevelData;
using Model::Game::GameState;
using Model::Game::Guest::GuestOrderFailContext;
using Model::Level::GoalType;
using Model::Level::LevelGoal;
using namespace Model::GameEvents;

namespace {

class GameLevelTest : public LevelTest {};

// Counts the event handler components on the level's own game object, which shows how many
// subscriptions go away when that object is destroyed.
size_t HandlerCount(const Model::Game::Game& game) {
    return game.gameObject().GetComponents<GameEventHandler>().size();
}

}  // namespace

TEST_F(GameLevelTest, PrepareStartAndDestroyWithACustomScenario) {
    // The order is speed, timer, money, so speed and money are on here. That gives the text in the
    // crash data and the two boosters in the start statistics below.
    boosters = {true, false, true};
    ASSERT_TRUE(Prepare(Plans({Plan(1, 0), Plan(2, 0)})));
    EXPECT_EQ(game->state(), GameState::starting);
    EXPECT_EQ(game->scenario.randomSeed, 0);  // a custom plan keeps the seed given: none
    EXPECT_EQ(drawnSeeds, 0);
    EXPECT_EQ(game->hotel->game, game);
    EXPECT_EQ(game->time.levelTimeLeft, float(meta->timeLimitSeconds()));
    EXPECT_EQ(game->guests.counter, meta->guests());
    ASSERT_TRUE(CrashReportLevelData::Current());
    EXPECT_EQ(CrashReportLevelData::Current()->boosters, "speed,money");
    EXPECT_EQ(CrashReportLevelData::Current()->levelNum, levelNum);
    // The fifteen level handlers, the player's own for wandering guests, and each
    // hero queue's for guests failing an order.
    EXPECT_EQ(HandlerCount(*game), 18u);

    pump.Frames(3);  // nothing runs before the start
    EXPECT_EQ(game->ticks(), 0);
    EXPECT_TRUE(made.empty());

    game->level.StartLevel();
    EXPECT_EQ(game->state(), GameState::playing);
    ASSERT_EQ(made.size(), 2u);  // tick 0's plans are taken at once
    EXPECT_EQ(player().Guests().size(), 2u);
    ASSERT_EQ(main.analytics.size(), 1u);
    EXPECT_EQ(main.analytics[0].first, "levelStart");
    EXPECT_EQ(main.analytics[0].second.boosters.size(), 2u);

    pump.Frames(5);
    EXPECT_EQ(game->ticks(), 5);
    // Destroying the level ends its state and unlinks it from the hotel and the crash data, but
    // the game object itself stays, which is why the checks below may still read it.
    game->level.DestroyLevel();
    EXPECT_EQ(game->state(), GameState::gameOver);
    EXPECT_TRUE(player().Guests().empty());
    EXPECT_TRUE(made[0]->leaving);  // turned into wandering guests
    EXPECT_EQ(game->hotel->game, nullptr);
    EXPECT_FALSE(CrashReportLevelData::Current());
    pump.Frames(3);
    EXPECT_EQ(game->ticks(), 5);  // the loop stopped with the level
}

TEST_F(GameLevelTest, TheNextLevelOfAHotelTakesTheHeroesOfTheOneBefore) {
    ASSERT_TRUE(Prepare(Plans({Plan(1, 0)})));
    // These addresses are kept only for comparison, to show that the second level gets the same
    // objects and not equal copies.
    const World::Hotel::Characters::ZevObj* zev = game->zev->obj.Get();
    const World::Hotel::Characters::ZidudiObj* zidudi = game->zidudi->obj.Get();
    game->level.StartLevel();
    pump.Frames(5);
    game->level.DestroyLevel();
    // DestroyLevel must run first, since it releases the hotel and the guests. The pointer is then
    // cleared because it would dangle once the object is gone.
    Platform::GameObject::DestroyImmediate(&game->gameObject());
    game = nullptr;
    ASSERT_TRUE(Prepare(Plans({Plan(1, 0)})));
    EXPECT_EQ(zev, game->hotel->zev());  // the ones the hotel spawned for its scene
    EXPECT_EQ(zidudi, game->hotel->zidudi());
    EXPECT_EQ(game->zev->obj.Get(), zev);
    EXPECT_EQ(game->zidudi->obj.Get(), zidudi);
    // A count of one shows that preparing the second level spawned no further heroes beside the
    // ones taken over.
    EXPECT_EQ(Platform::SceneManager::FindObjectsOfType<World::Hotel::Characters::ZevObj>(true).size(), 1u);
    EXPECT_EQ(Platform::SceneManager::FindObjectsOfType<World::Hotel::Characters::ZidudiObj>(true).size(), 1u);
    // The heroes are reused, so preparing has to put Zev back at the stand point from wherever the
    // first level left him.
    EXPECT_EQ(zev->position(), game->hotel->zevStandPoint->position());
}

class LevelWithoutHeroesTest : public LevelTest {
protected:
    // Set in the constructor because the base fixture's SetUp runs after it.
    LevelWithoutHeroesTest() { withHeroes = false; }
};

TEST_F(LevelWithoutHeroesTest, ALevelOnAHotelWhoseHeroesWereNotSpawnedIsNotPrepared) {
    Platform::LogCapture log;
    EXPECT_FALSE(Prepare(Plans({Plan(1, 0)})));
    EXPECT_TRUE(log.Contains("SpawnMainChars"));
    // Preparation fails without spawning a hero as a fallback. The log entry names the step that
    // has to come before it.
    EXPECT_TRUE(Platform::SceneManager::FindObjectsOfType<World::Hotel::Characters::ZevObj>(true).empty());
}

TEST_F(GameLevelTest, AGivenSeedPlansTheLevelAndTheSeedIsKept) {
    // Without a plan the level makes its own from seed 7, and keeps the generator, the plan and
    // the seed. The crash data carries the same seed, which allows the plan to be made again.
    ASSERT_TRUE(Prepare(nullptr, 7));
    EXPECT_EQ(game->scenario.randomSeed, 7);
    ASSERT_TRUE(game->scenario.scenario);
    EXPECT_FALSE(game->scenario.scenario->guestPlans.empty());
    EXPECT_TRUE(game->scenario.generator);
    EXPECT_EQ(CrashReportLevelData::Current()->randomSeed, 7);
}

TEST_F(GameLevelTest, AnUnplannableLevelTriesTenSeedsOrOneWhenCustom) {
    meta->guestsValue = -1;  // no plan can hold a negative number of guests
    Platform::LogCapture quiet;
    for (const bool custom : {false, true}) {
        SCOPED_TRACE(custom ? "custom level" : "normal level");
        // The counter belongs to the fixture and would add up over both rounds, giving 9 instead
        // of 0 for the custom level.
        drawnSeeds = 0;
        EXPECT_FALSE(Prepare(nullptr, 5, custom));
        // The given seed serves the first attempt, fresh seeds the others.
        EXPECT_EQ(drawnSeeds, custom ? 0 : 9);
        // A failed preparation still leaves a game object behind, so it has to be removed before
        // the next attempt.
        Platform::GameObject::DestroyImmediate(&game->gameObject());
        game = nullptr;
    }
}

TEST_F(GameLevelTest, AFailedReplacementPlanEndsTheLevelThroughTheMainController) {
    Start(Plans({Plan(1, 0)}));
    game->guests.counter = -1;  // the replacement is planned for the guests still expected
    Platform::LogCapture quiet;
    game->scenario.CreateAndUseNewScenario({}, true);
    EXPECT_EQ(main.flow, (std::vector<std::string>{"ScenarioCreationFailed"}));
    EXPECT_EQ(main.popups, (std::vector<std::string>{"ErrorPopup"}));
    EXPECT_FALSE(CrashReportLevelData::Current());
    // The level's object is checked after a frame has passed. The raw pointer is then cleared by
    // hand, because the level was ended from inside and the fixture would still hold the old
    // address.
    pump.Frames(1);
    EXPECT_FALSE(gameRef);
    game = nullptr;
}

TEST_F(GameLevelTest, AReplacementPlanIsQueuedBehindTheWaitingPlans) {
    Start(Plans({Plan(1, 0), Plan(2, 500)}));
    pump.Frames(2);
    game->scenario.CreateAndUseNewScenario({}, true);
    ASSERT_TRUE(main.flow.empty());
    const auto& plans = game->scenario.scenario->guestPlans;
    ASSERT_FALSE(plans.empty());
    // Two ticks have run, so the first new guest may come at tick 3 at the earliest. A spawn time
    // already past would not fit the running level.
    EXPECT_GE(plans.front()->spawnTime, game->ticks() + 1);
    // The first guest was taken at the start, so one old plan, the one for tick 500, still waits
    // in front of the new ones.
    EXPECT_EQ(player().waitingPlans(), 1 + plans.size());
}

// How fails count, and when they end the level.
TEST_F(GameLevelTest, FailedGuestsCountByTheLevelsRestrictions) {
    // The context decides the kind of fail: check-in and valet count as a banish, check-out and a
    // common order as an expire. A banish also counts as an expire when expiring is forbidden and
    // banishing is not, which gives 1 and 1 in the first row but 1 and 0 in the second. The level
    // is lost when a counter that was raised belongs to a restriction the level has, so the fourth
    // row counts an expire and plays on.
    struct Case {
        bool noBanish, noExpire;
        GuestOrderFailContext context;
        int banishFails, expireFails;
        bool lost;
    };
    const Case cases[] = {
        {false, true, GuestOrderFailContext::checkIn, 1, 1, true},  // a banish counts as an expire
        {true, true, GuestOrderFailContext::checkIn, 1, 0, true},
        {false, false, GuestOrderFailContext::valet, 1, 0, false},  // counted, but no restriction
        {true, false, GuestOrderFailContext::checkOut, 0, 1, false},
        {false, true, GuestOrderFailContext::commonOrder, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.noBanish << c.noExpire << int(c.context));
        meta->noBanishValue = c.noBanish;
        meta->noExpireValue = c.noExpire;
        // Switched off so that the third restriction cannot influence the result of a case.
        meta->noTrashValue = false;
        main.flow.clear();
        // The guest planned for tick 900 keeps the level open, so a level that ends here ends
        // through the restriction.
        Start(Plans({Plan(1, 0), Plan(2, 900)}));
        GameEvents<Events::GuestFailedToOrderingEvent>::Fire(Events::GuestFailedToOrderingEvent(c.context, nullptr));
        EXPECT_EQ(game->values.noBanishFails, c.banishFails);
        EXPECT_EQ(game->values.noExpireFails, c.expireFails);
        EXPECT_EQ(game->state(), c.lost ? GameState::losing : GameState::playing);
        EXPECT_EQ(main.flow.size(), c.lost ? 1u : 0u);
        game->level.DestroyLevel();
        Platform::GameObject::DestroyImmediate(&game->gameObject());
        game = nullptr;
        // The list of made guests outlives the level, and the next case must not find guests of a
        // destroyed one in it.
        made.clear();
    }
}

TEST_F(GameLevelTest, AFailedRestrictionEndsTheLevelEvenWithTheGoalMet) {
    meta->noTrashValue = true;
    Start(Plans({Plan(1, 0), Plan(2, 900)}));
    // The first argument counts guests, so adding the goal's own value meets the goal exactly.
    game->values.Add(meta->goal().value, 0, 0, 0, 0, 0, 0);
    GameEvents<Events::GuestLeaveEvent>::Fire(Events::GuestLeaveEvent());
    EXPECT_EQ(game->state(), GameState::playing);  // the goal alone ends nothing while guests come
    GameEvents<Events::ItemDropToTrashEvent>::Fire(Events::ItemDropToTrashEvent());
    EXPECT_EQ(game->values.noTrashFails, 1);
    EXPECT_EQ(game->state(), GameState::losing);
    EXPECT_EQ(main.flow, (std::vector<std::string>{"LevelLoseButMayRecover"}));
    // The outcome reports the goal as met although the level is being lost, so the two facts have
    // to be read separately.
    EXPECT_TRUE(main.outcome->status.goalAchieved);
    // A check while losing changes nothing.
    GameEvents<Events::ItemDropToTrashEvent>::Fire(Events::ItemDropToTrashEvent());
    EXPECT_EQ(main.flow.size(), 1u);
}

TEST_F(GameLevelTest, AnUnmetSmilesOrRoomsGoalEndsOnceTheLastRoomGuestHasCheckedOut) {
    using Model::Director::Scenario::GuestSpecialOrder;
    // Smiles and rooms can no longer grow once the room guests are gone, so an unmet goal of that
    // kind is final. Coins can still come from the side guest, so that level goes on.
    for (const GoalType goal : {GoalType::smiles, GoalType::rooms, GoalType::coins}) {
        SCOPED_TRACE(Model::Level::ToString(goal));
        meta->goalValue = LevelGoal(goal, 5);
        // Matches the two planned guests, so no further guest is expected after them.
        meta->guestsValue = 2;
        Start(Plans({Plan(1, 0), Plan(2, 0, GuestSpecialOrder::sideGuest)}));
        made[0]->leaving = true;  // the room guest leaves; the side guest still orders
        EXPECT_EQ(player().IsLastRoomGuestCheckedOut(), true);
        EXPECT_EQ(player().IsLastGuestCheckedOutAndNoMoreOrders(), false);
        EXPECT_EQ(game->level.GetGameGoalsStatus().gameOver, goal != GoalType::coins);
        game->level.DestroyLevel();
        Platform::GameObject::DestroyImmediate(&game->gameObject());
        game = nullptr;
        made.clear();
    }
}

TEST_F(GameLevelTest, TheAdminWinAndTheTimeOutEndTheLevel) {
    Start(Plans({Plan(1, 0), Plan(2, 900)}));
    EXPECT_FALSE(game->level.GetGameGoalsStatus().gameOver);
    game->over.admGameWin = true;
    // Reading the status has no effect on the level. It reports the end here, yet the level plays
    // on and the flow below holds a single win.
    const auto status = game->level.GetGameGoalsStatus();
    EXPECT_TRUE(status.gameOver);
    EXPECT_TRUE(status.goalAchieved);
    // Taken back so that the win checked below has to come from the goal and the clock.
    game->over.admGameWin = false;

    // With the goal met, running out of time is a win.
    game->values.Add(meta->goal().value, 0, 0, 0, 0, 0, 0);
    game->time.levelTimeLeft = 0.05f;
    pump.Frames(1);
    // A tick takes a tenth of a second, more than the 0.05 left, and the time stops at exactly
    // zero instead of going to -0.05.
    EXPECT_EQ(game->time.levelTimeLeft, 0.0f);
    EXPECT_EQ(game->state(), GameState::win);
    EXPECT_EQ(main.flow, (std::vector<std::string>{"LevelWin"}));
    // Zev and Zidudi cheer through the win animation.
    EXPECT_EQ(game->zev->obj->endAnim, "win");
    EXPECT_EQ(game->zidudi->obj->endAnim, "win");
    // The win animation, then the command, the statistics and the end.
    pump.Advance(3.0f);
    EXPECT_TRUE(main.ended);
    EXPECT_EQ(game->state(), GameState::gameOver);
    ASSERT_EQ(main.journal.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix and leaves the command's arguments open.
    EXPECT_EQ(main.journal[0].rfind("| Command: GameWinCommand(", 0), 0u);
    EXPECT_EQ(main.analytics.back().first, "levelWin");
}

TEST_F(GameLevelTest, GuestsWaitingAtCheckInAndValetFailuresLowerTheGuestsExpected) {
    Start(Plans({Plan(1, 0)}));
    // Copied before the events, because each of the two takes one from the live counter.
    const int32_t expected = game->guests.counter;
    GameEvents<Events::GuestWaitForCheckInEvent>::Fire(Events::GuestWaitForCheckInEvent());
    GameEvents<Events::GuestValetFailedEvent>::Fire(Events::GuestValetFailedEvent());
    EXPECT_EQ(game->guests.counter, expected - 2);
}

TEST_F(GameLevelTest, LevelEventsReachOnlyARunningLevel) {
    Start(Plans({Plan(1, 0)}));
    game->level.DestroyLevel();
    // Removing the object takes its handlers with it. The event fired below would otherwise reach
    // a level that has already ended.
    Platform::GameObject::DestroyImmediate(&game->gameObject());
    game = nullptr;
    // No level object: the event has no handler and nothing happens.
    EXPECT_NO_THROW(GameEvents<Events::ItemDropToTrashEvent>::Fire(Events::ItemDropToTrashEvent()));
}
