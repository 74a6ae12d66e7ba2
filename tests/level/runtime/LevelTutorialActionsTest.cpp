// The lessons' scripted actions on a running level of hotel 1: tutorial guests with the
// hotel's orders, a closed door that lowers the guests expected each time, the desk's
// check-in step, and an action naming what the level lacks failing with its lookup.
#include <stdexcept>

#include "LevelFixture.h"
#include "foundation/events/EventsTutorial.h"
#include "level/runtime/guests/Guests.h"
#include "level/runtime/rooms/RoomCtl.h"
#include "level/runtime/scenario/Scenario.h"
#include "level/runtime/scenario/ScenarioPlayer.h"
#include "level/runtime/tutorial/LevelTutorialActions.h"

namespace {

using Core::AppModule::Tutorial::TutorialActionId;
using Model::GameEvents::Events::TutorialActionEvent;
namespace Actions = Model::Game::LevelTutorialActions;

class LevelTutorialActionsTest : public LevelTest {};

TEST_F(LevelTutorialActionsTest, TheLevelPerformsTheLessonsActionsAsTheyAreFired) {
    Start(Plans({Plan(1, 2000)}));
    auto& player = *game->scenario.player;
    const size_t waiting = player.waitingPlans();
    TutorialActionEvent::Fire(TutorialActionId::addTutorialCoffeeGuest);
    TutorialActionEvent::Fire(TutorialActionId::addTutorialSandwichGuest);
    TutorialActionEvent::Fire(TutorialActionId::addTutorialGuest);
    EXPECT_EQ(player.waitingPlans(), waiting + 3) << "hotel 1 has a drink and a sandwich to order";

    const int32_t expected = game->guests.counter;
    TutorialActionEvent::Fire(TutorialActionId::closeLastRoomDoor);
    TutorialActionEvent::Fire(TutorialActionId::closeLastRoomDoor);
    EXPECT_EQ(game->guests.counter, expected - 2) << "one guest fewer expected each time";

    EXPECT_TRUE(Actions::Perform(TutorialActionId::activateCheckInGuest, *game));
    EXPECT_FALSE(Actions::Perform(TutorialActionId::openMyHotels, *game)) << "the app's action, not the level's";
    EXPECT_THROW(Actions::Perform(TutorialActionId::activateBathrobe, *game), std::exception)
        << "hotel 1 has no bathrobe cupboard";
}

}  // namespace
