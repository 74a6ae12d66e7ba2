#include "tutorial/lessons/TutorialLesson_40_Parking.h"

#include <stdexcept>

#include "common/App.h"
#include "common/Main.h"
#include "foundation/events/EventsTutorial.h"
#include "level/planning/scenario/GuestSpecialOrder.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/guests/Guests.h"
#include "level/runtime/guests/states/ValetStates.h"
#include "level/runtime/scenario/Scenario.h"
#include "level/runtime/scenario/ScenarioPlayer.h"
#include "tutorial/lessons/EarlierHotelsSetup.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using A = TutorialActionId;
using T = TutorialTriggerId;
using E = View::Components::HighlightElemId;
using I = Model::Players::PlayerItemId;
using P = View::Components::TutorialKit::AvatarPlace;
using U = Model::Director::Upgrades::UpgradeId;
using V = View::Components::TutorialKit::Avatar;
using Core::Nls::TextId0;
using Model::GameEvents::Events::CharacterSayEvent;

NewStationLesson::Frame Lesson40Frame() {
    NewStationLesson::Frame f;
    f.hotelId = 4;
    f.levelNum = 7;
    f.recommendedUpgradesLevel = 8;
    f.upgrades = {U::rpParking};
    return f;
}

// The guest who comes by car and wants a ginger tea in the room of colour 1.
void AddCarGuest(Core::App& app) {
    auto* game = app.main()->game();
    if (!game) throw std::logic_error("A tutorial guest needs a running level");
    game->guests.AddTutorialGuest({Model::Director::Scenario::GuestPlannedOrder(100, Model::Director::ItemId::rpGingerTea)},
                                  1, std::nullopt, Model::Director::Scenario::GuestSpecialOrder::valetParking);
}

// Guests of the running level in the state S; with plans: also those still planned or
// spawning.
template <class S>
int GuestsIn(Core::App& app, bool withPlans) {
    auto* game = app.main()->game();
    if (!game || !game->scenario.player) return 0;
    const auto& player = *game->scenario.player;
    int count = withPlans ? static_cast<int>(player.waitingPlans() + player.SpawningGuests().size()) : 0;
    for (const auto& levelGuest : player.Guests()) {
        const auto* guest = dynamic_cast<const Model::Game::Guest::GuestCtl*>(levelGuest.get());
        if (guest && dynamic_cast<const S*>(guest->state())) ++count;
    }
    return count;
}

bool CarAtValetPoint(Core::App& app) { return GuestsIn<Model::Game::Guest::AtValetPointState>(app, false) > 0; }

// No car waits at the valet point, drives to it or is still to come.
bool NoCarToCome(Core::App& app) {
    using namespace Model::Game::Guest;
    return GuestsIn<AtValetPointState>(app, false) + GuestsIn<DriveToValetPointState>(app, true) == 0;
}

}  // namespace

TutorialLesson_40_Parking::TutorialLesson_40_Parking(std::shared_ptr<const LessonStartContext> lctx)
    : NewStationLesson(LessonId::tutorialLesson_40_Parking, std::move(lctx), Lesson40Frame()) {
    // 4. The guest by car.
    Step(T::levelBriefingStripPopupClosed, nullptr, nullptr, nullptr, AddCarGuest, 0.5f);
    // 5. The parking is open.
    Step(std::nullopt, nullptr,
         Bubble(V::zidudi, P::MiddleCenter, std::nullopt, TextId0("Tutor.40.01.hotel4Level1.parkingBubble.zidudi.text")),
         nullptr, nullptr, 2.5f);
    // 6. The car at the valet point: the tap on the parking hands it over. The car is
    // found there each frame: it arrives while the bubble before waits its 2.5 s, and its
    // trigger then reaches no step.
    Step(std::nullopt, CarAtValetPoint,
         Pointing(V::zidudi, P::LowerCenter, E::hotelParking, TextId0("Tutor.40.02.hotel4Level1.parkingTutor.zidudi.text")),
         nullptr,
         [](Core::App&) {
             FireActionEvents({A::activateParking});
             CharacterSayEvent::FireZevSay(TextId0("Tutor.40.03.hotel4Level1.parkingBuble.zev.text"), 2.5f);
         },
         0.5f);
    GiveUpWhen(NoCarToCome);
    // 7. The valet has the car.
    Step(T::valetParkingCarAccepted, nullptr, nullptr, nullptr,
         [](Core::App&) { CharacterSayEvent::FireZevSay(TextId0("Tutor.40.04.hotel4Level1.parkingBuble.zev.text1"), 1.0f); },
         3.0f);
    // 8. The level handed back with the rest of it planned.
    Step(std::nullopt, nullptr,
         Bubble(V::zidudi, P::MiddleCenter, std::nullopt, TextId0("Tutor.40.05.hotel4Level1.parkingBubble.zidudi.text1")),
         nullptr,
         [](Core::App& app) {
             InputAndTimerOn(app);
             PlanTheRest(app, std::nullopt);
         },
         1.5f);
    WaitForWin();
}

void TutorialLesson_40_Parking::AdmSetup(Core::App& app) {
    SetItems(app, {{I::coin1, 312}, {I::gem, 3900}, {I::confetti, 1}, {I::superBloom, 6}, {I::timeBoosterToken, 5},
                   {I::speedBoosterToken, 3}, {I::moneyBoosterToken, 3}, {I::piggyScore3, 70}});
    EarlierHotelsSetup::ForHotelFour(app);
    SetHotel(app, 4, 7,
             {{U::rpCleaner, 2}, {U::rpReception, 2}, {U::rpRoomTurquoise, 2}, {U::rpRoomOrange, 2},
              {U::rpRoomYellow, 2}, {U::rpTandoor, 2}, {U::rpChicken, 2}, {U::rpAdditionals, 0}, {U::rpRice, 0},
              {U::rpSalad, 0}, {U::rpTeaMaker, 1}, {U::rpMasalaTea, 0}, {U::rpGingerTea, 1}, {U::rpParking, 0},
              {U::rpShow, 0}});
}

}  // namespace Core::AppModule::Tutorial::Lessons
