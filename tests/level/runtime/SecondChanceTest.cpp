/*
 * Loses a planned level by time or by a trash restriction, then checks what continuing it gives
 * back. Each test goes through LoseBy, which leaves the game paused in the losing state, the point
 * from which a second chance applies. Two tests call ApplySecondChance themselves; the last lets
 * the headless application accept the offer from its own settings. Between continues the tests
 * force a new loss on the same game, so continue counts and boosters carry over from one to the
 * next.
 */
#include <gtest/gtest.h>

#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEvents.h"
#include "level/runtime/LevelFixture.h"
#include "level/runtime/guests/Guests.h"
#include "level/runtime/heroes/ZevCtl.h"
#include "level/runtime/heroes/ZidudiCtl.h"
#include "level/runtime/start/Level.h"
#include "scene/hotels/HotelObj.h"

using Model::Game::GameState;
using namespace Model::GameEvents;

namespace {

class SecondChanceTest : public LevelTest {
protected:
    // A planned level lost, waiting for the player's answer.
    void LoseBy(bool restriction) {
        // Set before Prepare and for both kinds of loss; the trash event below ends the level only
        // because this restriction is on.
        meta->noTrashValue = true;
        ASSERT_TRUE(Prepare(nullptr, 7));
        game->level.StartLevel();
        pump.Frames(3);
        if (restriction) {
            GameEvents<Events::ItemDropToTrashEvent>::Fire(Events::ItemDropToTrashEvent());
        } else {
            // Less than one frame of level time is left, so the single frame that follows uses it
            // up.
            game->time.levelTimeLeft = 0.05f;
            pump.Frames(1);
        }
        ASSERT_EQ(game->state(), GameState::losing);
        ASSERT_TRUE(game->pause());
    }

};

}  // namespace

TEST_F(SecondChanceTest, AfterRunningOutOfTimeTheLevelGetsAMinuteAndThreeGuests) {
    LoseBy(false);
    const int32_t expected = game->guests.counter;
    const size_t waiting = player().waitingPlans();
    const int32_t tick = game->ticks();
    // A count is planted here so that the zero expected below has to come from the second chance.
    game->values.noBanishFails = 2;
    game->secondChance.ApplySecondChance();
    EXPECT_EQ(game->time.levelTimeLeft, 60.0f);
    EXPECT_EQ(player().waitingPlans(), waiting + 3);
    EXPECT_EQ(game->guests.counter, expected + 3);
    EXPECT_EQ(game->values.noBanishFails, 0);
    EXPECT_EQ(game->state(), GameState::playing);
    EXPECT_FALSE(game->pause());
    EXPECT_FALSE(game->boosters.speedBooster());
    for (const auto& guest : made) EXPECT_EQ(guest->secondChances, guest->spawned);  // those in play
    // The new guests spawn from the next tick on.
    pump.Frames(1);
    EXPECT_EQ(game->ticks(), tick + 1);
    EXPECT_GE(player().guestsSpawned(), 1);

    // Losing again on the same game shows that the continue count goes on to 2, while the clock is
    // set to 60 seconds once more.
    game->time.levelTimeLeft = 0.05f;
    pump.Frames(1);
    ASSERT_EQ(game->state(), GameState::losing);
    game->secondChance.ApplySecondChance();
    EXPECT_EQ(game->secondChance.continuesCount, 2);
    EXPECT_EQ(game->time.levelTimeLeft, 60.0f);
}

TEST_F(SecondChanceTest, AfterAFailedRestrictionConfettiAndFromTheSecondContinueTheSpeedBooster) {
    LoseBy(true);
    const float left = game->time.levelTimeLeft;
    game->secondChance.ApplySecondChance();
    EXPECT_TRUE(ConfettiFired());
    EXPECT_EQ(game->time.levelTimeLeft, left);  // no time added
    EXPECT_EQ(game->values.noTrashFails, 0);
    EXPECT_FALSE(game->boosters.speedBooster());
    EXPECT_EQ(game->cs->timings().zevSpeed(), 8.0f);
    for (const auto& guest : made) EXPECT_EQ(guest->confetti, guest->spawned);

    // The same restriction can fail again.
    GameEvents<Events::ItemDropToTrashEvent>::Fire(Events::ItemDropToTrashEvent());
    ASSERT_EQ(game->state(), GameState::losing);
    game->secondChance.ApplySecondChance();
    EXPECT_TRUE(ConfettiFired());
    EXPECT_TRUE(game->boosters.speedBooster());
    EXPECT_EQ(game->zevZidudiSpeed(), 16.0f);
    EXPECT_EQ(game->cs->timings().zevSpeed(), 16.0f);  // the live model's timings follow
}

TEST_F(SecondChanceTest, TheHeadlessApplicationTakesTheOfferedChanceOnTheNextFrame) {
    // Both settings are in place before the loss, because the application answers on the frame
    // after it. LoseBy still sees the losing state, and only the next pumped frame resumes play.
    main.secondChance = Model::Game::HeadlessLevelMain::SecondChance::accept;
    main.maxSecondChances = 1;
    LoseBy(false);
    pump.Frames(1);
    EXPECT_EQ(game->state(), GameState::playing);
    ASSERT_EQ(main.flow.size(), 2u);
    // Finding the text at position 0 makes this a prefix check, which leaves the exact tick open.
    EXPECT_EQ(main.flow[1].rfind("SecondChance 1 at tick", 0), 0u);
    game->time.levelTimeLeft = 0.05f;
    // The first frame loses the level again. By the second the limit of one chance is used up, so
    // the loss becomes final and both heroes play their lose animation.
    pump.Frames(2);
    EXPECT_EQ(main.flow.back(), "LevelLose");  // the only chance is spent
    EXPECT_EQ(game->zev->obj->endAnim, "lose");
    EXPECT_EQ(game->zidudi->obj->endAnim, "lose");
}
