/*
 * Teaches the kitchen with two guests one after the other: tomato meatballs for the first room,
 * then creamy meatballs for the second. The first guest is part of the planned level, while the
 * second is added by a step once the first has been served. Both rounds share the same events, so
 * the script relies on the first guest staying quiet during the second round. Patience is held and
 * released once per round. At the end input returns first, and the scenario is replaced by a
 * separate step.
 */
#include "tutorial/lessons/TutorialLesson_57_KitchenFood.h"

#include <vector>

#include "common/App.h"
#include "common/EntityId.h"
#include "common/Main.h"
#include "common/UpgradeId.h"
#include "level/planning/scenario/GuestPlannedOrder.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/guests/Guests.h"
#include "level/runtime/scenario/Scenario.h"
#include "level/runtime/scenario/ScenarioPlayer.h"
#include "level/runtime/stations/EntityCtl.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using Model::Director::ItemId;
using Model::Director::Scenario::GuestPlan;
using Model::Director::Scenario::GuestPlannedOrder;
using A = TutorialActionId;
using T = TutorialTriggerId;
using E = View::Components::HighlightElemId;
using U = Model::Director::Upgrades::UpgradeId;
using enum View::Components::TutorialKit::AvatarPlace;
using View::Components::TutorialKit::Avatar::zidudi;

// The first guest waits this long after its meatballs before it orders again.
constexpr int32_t nextOrderCooldownTicks = 180;

// Serves as a step condition. Without a running game it is false, so the step goes on waiting;
// otherwise it holds once the oven reports no wait left for its item.
bool OvenHasMeatballs(Core::App& app) {
    auto* game = app.main()->game();
    return game && game->GetEntity(Model::Director::EntityId::nlOven).waitForItemGenerated() == 0;
}

}  // namespace

TutorialLesson_57_KitchenFood::TutorialLesson_57_KitchenFood(std::shared_ptr<const LessonStartContext> lctx)
    : TakeoverLesson(LessonId::tutorialLesson_57_KitchenFood, std::move(lctx)) {
    TutorialLevel level;
    level.hotel = 6;
    // The oven and the kitchen, and the two dishes the guests order: a player meets this
    // level before the creamy meatballs are on sale, and a kitchen table makes no dish the
    // player does not own.
    level.upgrades = {U::nlOven, U::nlKitchen, U::nlTomatoMeatballs, U::nlCreamyMeatballs};
    // The second guest is left out of the plan on purpose of order: it enters when the step after
    // the first delivery calls AddTutorialGuest.
    level.guests = {
        std::make_shared<const GuestPlan>(1, 5, std::vector{GuestPlannedOrder(70, ItemId::nlTomatoMeatballs)}, 0)};
    level.level = 6;
    level.recommendedLevel = 7;
    // Both rooms are closed up front because both are used, the first by the planned guest and the
    // second by the one added later.
    level.onPrepared = {A::closeFirstRoomDoor, A::closeSecondRoomDoor, A::enableGuestsGreenInfinitePatient};
    OpenTutorialLevel(std::move(level));
    Step(T::levelBriefingStripPopupClosed, nullptr, nullptr, nullptr, nullptr);
    // 5-11. The first guest, in the first room: tomato meatballs.
    Step(T::guestSpawned, nullptr, nullptr, nullptr, Fire({A::occupyFirstRoom}));
    Step(std::nullopt, nullptr,
         Bubble("Tutor.57.01.hotel6Level6.kitchenBubble.zidudi.text", zidudi, MiddleCenter, E::hotelKitchenPlace), nullptr,
         nullptr, 1.5f);
    Step(T::guestMadeOrder, nullptr,
         Bubble("Tutor.57.02.hotel6Level6.kitchenBubble.zidudi.text1", zidudi, MiddleLeft, E::hotelFirstRoomPlace), nullptr,
         nullptr, 0.5f);
    // Asks for the oven's state instead of a factoryProduced event. Meatballs finished while the
    // earlier bubbles were showing therefore still let the step open.
    Step(std::nullopt, OvenHasMeatballs,
         Pointing("Tutor.57.03.hotel6Level6.kitchenTutor.zidudi.text", zidudi, MiddleCenter, E::hotelKitchenPlace),
         nullptr, Fire({A::activateOven}), 0.5f);
    Step(T::zevTookItem, nullptr,
         Pointing("Tutor.57.04.hotel6Level6.kitchenTutor.zidudi.text1", zidudi, MiddleLeft, E::hotelTomatoPlace), nullptr,
         Fire({A::activateTomato}), 0.5f);
    // Patience returns to normal just before the delivery click, which ends the first round's
    // hold.
    Step(T::zevEntityTransformationEnd, nullptr,
         Pointing("Tutor.57.05.hotel6Level6.kitchenTutor.zidudi.text2", zidudi, MiddleLeft, E::hotelFirstRoomPlace),
         nullptr, Then({Fire({A::disableGuestsInfinitePatient}), Fire({A::clickFirstRoom})}), 0.5f);
    // The triggers name an event but no guest. A new order from the first guest during the second
    // round could open the second guest's steps, so its next order is put off here. Without a
    // game, a player or a guest nothing is done.
    Step(T::guestReceiveOrder, nullptr, nullptr, nullptr, [](Core::App& app) {
        auto* game = app.main()->game();
        if (!game || !game->scenario.player || game->scenario.player->Guests().empty()) return;
        if (auto* guest = dynamic_cast<Model::Game::Guest::GuestCtl*>(game->scenario.player->Guests().front().get()))
            guest->WaitForNextOrder(nextOrderCooldownTicks);
    });
    // 12-17. The second guest, in the second room: creamy meatballs.
    Step(std::nullopt, nullptr, Bubble("Tutor.57.06.hotel6Level6.kitchenBubble.zidudi.text2", zidudi, MiddleCenter),
         nullptr,
         [](Core::App& app) {
             // The new guest gets one order for creamy meatballs. Its arrival raises the
             // guestSpawned that the next step waits for.
             if (auto* game = app.main()->game())
                 game->guests.AddTutorialGuest({GuestPlannedOrder(5, ItemId::nlCreamyMeatballs)}, 1, std::nullopt,
                                               std::nullopt);
         },
         1.5f);
    // Patience was released at the first delivery, so it has to be held again for this round. The
    // step with the second delivery click releases it.
    Step(T::guestSpawned, nullptr, nullptr, nullptr, Fire({A::occupySecondRoom, A::enableGuestsGreenInfinitePatient}));
    Step(T::guestMadeOrder, nullptr,
         Bubble("Tutor.57.07.hotel6Level6.kitchenBubble.zidudi.text3", zidudi, MiddleLeft, E::hotelSecondRoomPlace),
         nullptr, nullptr, 0.5f);
    // Unlike the first round, there is no check of the oven here; the step opens half a second
    // after the order bubble.
    Step(std::nullopt, nullptr,
         Pointing("Tutor.57.08.hotel6Level6.kitchenTutor.zidudi.text3", zidudi, MiddleCenter, E::hotelKitchenPlace),
         nullptr, Fire({A::activateOven}), 0.5f);
    Step(T::zevTookItem, nullptr,
         Pointing("Tutor.57.09.hotel6Level6.kitchenTutor.zidudi.text4", zidudi, MiddleLeft, E::hotelCreamPlace), nullptr,
         Fire({A::activateCream}), 0.5f);
    Step(T::zevEntityTransformationEnd, nullptr,
         Pointing("Tutor.57.10.hotel6Level6.kitchenTutor.zidudi.text5", zidudi, MiddleLeft, E::hotelSecondRoomPlace),
         nullptr, Then({Fire({A::disableGuestsInfinitePatient}), Fire({A::clickSecondRoom})}), 0.5f);
    // 18-19. The level is handed over, and planned 2.5 s later.
    Step(T::guestReceiveOrder, nullptr, Bubble("Tutor.57.11.hotel6Level6.kitchenBubble.zidudi.text4", zidudi, MiddleCenter),
         nullptr, GiveInputBack(), 1.5f);
    // A step with no bubble, used for its delay: the player already has input while the 2.5
    // seconds run, and the tutorial scenario is replaced after them.
    Step(std::nullopt, nullptr, nullptr, nullptr, ReplaceScenario(), 2.5f);
    AwaitWin();
}

void TutorialLesson_57_KitchenFood::AdmSetup(Core::App& app) {
    // The list names the oven and the kitchen, both introduced by this level, but not the two
    // meatball dishes that the level adds among its upgrades.
    SetHotelState(app, 6, 6, Hotel6Upgrades(), {U::nlOven, U::nlKitchen, U::nlWaffles, U::nlBuns});
}

}  // namespace Core::AppModule::Tutorial::Lessons
