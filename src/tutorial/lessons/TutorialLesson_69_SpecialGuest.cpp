/*
 * Scripts the special guest lesson, whose orders are timed by the distance the guest has to walk.
 * That distance is measured in the loaded hotel, so the level is put together inside a step and
 * not in the constructor. One order place serves for both the measurement and the guest's plan.
 * The steps then follow the first cocktail from the machine to the guest, restore the regular
 * scenario and return the input.
 */
#include "tutorial/lessons/TutorialLesson_69_SpecialGuest.h"

#include <stdexcept>
#include <vector>

#include "common/App.h"
#include "common/Main.h"
#include "common/UpgradeId.h"
#include "level/planning/model/timings/NavigationDistanceCalculator.h"
#include "level/planning/model/timings/TimingUtils.h"
#include "level/planning/scenario/GuestPlannedOrder.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNavMesh.h"
#include "platform/scene/Transform.h"
#include "scene/OrderPlaceObj.h"
#include "scene/hotels/HotelObj.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using Model::Director::ItemId;
using Model::Director::Scenario::GuestPlan;
using Model::Director::Scenario::GuestPlannedOrder;
using Model::Director::Scenario::GuestSpecialOrder;
using A = TutorialActionId;
using T = TutorialTriggerId;
using E = View::Components::HighlightElemId;
using U = Model::Director::Upgrades::UpgradeId;
using enum View::Components::TutorialKit::AvatarPlace;
using View::Components::TutorialKit::Avatar::zidudi;
using View::Components::TutorialKit::Avatar::zev;

// This speed goes into the walk time, and so moves the cocktail orders: a lower value makes them
// later.
constexpr float walkSpeed = 3.0f;
// The cocktails' order ticks after the walk.
constexpr int32_t orderTicks[] = {20, 130, 360, 660};

// Gives the place used for the guest's plan and for its walk, so the two cannot differ. The empty
// check runs first, as front() on an empty container is undefined; a null first entry throws as
// well.
const World::Hotel::OrderPlaceObj& FirstOrderPlace(const World::Hotel::Hotels::HotelObj& hotel) {
    if (hotel.orderPlaces.empty() || !hotel.orderPlaces.front())
        throw std::invalid_argument("The hotel has no order place for the special guest");
    return *hotel.orderPlaces.front();
}

}  // namespace

TutorialLesson_69_SpecialGuest::TutorialLesson_69_SpecialGuest(std::shared_ptr<const LessonStartContext> lctx)
    : TakeoverLesson(LessonId::tutorialLesson_69_SpecialGuest, std::move(lctx)) {
    // The start is held first, since the level that the next step builds has to be ready before
    // play begins.
    Step(std::nullopt, nullptr, nullptr, nullptr, HoldLevelStart());
    // 2. The level with the special guest alone, its orders timed by its walk; no door
    // is closed, patience is not held and the scene shows the machine as it is.
    Step(std::nullopt, nullptr, nullptr,
         [this](Core::App& app, const std::any&) {
             const auto& hotel = *app.main()->hotel();
             const int32_t walk = GetSpecialGuestWalkTime(hotel);
             std::vector<GuestPlannedOrder> orders;
             for (int32_t tick : orderTicks) orders.emplace_back(walk + tick, ItemId::trCocktail);
             TutorialLevel level;
             level.hotel = 8;
             level.upgrades = {U::trBeverageMachine};
             level.guests = {std::make_shared<const GuestPlan>(1, 0, std::move(orders), std::nullopt,
                                                               GuestSpecialOrder::sideGuest,
                                                               FirstOrderPlace(hotel).id())};
             level.level = 4;
             level.recommendedLevel = 5;
             level.lowerIntroducedTiers = false;
             StartTutorialLevel(app, level);
         },
         nullptr);
    // The guest walks in by itself, so the lesson waits for it to reach its place; no occupy
    // action is fired as in the room lessons.
    Step(T::guestOccupyPlace, nullptr,
         Bubble("Tutor.69.01.hotel8Level4.specialGuestlBubble.zidudi.text", zidudi, MiddleLeft, E::hotelSpecialGuestPlace),
         nullptr, nullptr, 1.0f);
    // Four cocktails are planned, at the walk time plus 20, 130, 360 and 660. With a walk of 50
    // ticks they fall at 70, 180, 410 and 710, and this step reacts to the first.
    Step(T::guestMadeOrder, nullptr,
         Bubble("Tutor.69.02.hotel8Level4.specialGuestBubble.zidudi.text1", zidudi, MiddleLeft, E::hotelSpecialGuestPlace),
         nullptr, nullptr, 0.5f);
    Step(std::nullopt, nullptr,
         Pointing("Tutor.69.03.hotel8Level4.specialGuestlTutor.zidudi.text", zidudi, MiddleCenter,
                  E::hotelBeverageMachinePlace),
         nullptr, Fire({A::activateCoffee}), 0.5f);
    // The cocktail is delivered by activating the guest's own place, as there is no room to click.
    Step(T::zevTookItem, nullptr,
         Pointing("Tutor.69.04.hotel8Level4.specialGuestTutor.zev.text", zev, MiddleLeft, E::hotelSpecialGuestPlace),
         nullptr, Fire({A::activateSpecialGuestPlace}), 0.5f);
    // 7-8. Zev steps back, the level's guests are planned, and the level handed over.
    Step(T::guestReceiveOrder, nullptr, nullptr, nullptr, Then({Fire({A::zevToStartPosition}), ReplaceScenario()}), 0.5f);
    // Input returns after this last bubble, one step later than the scenario. Patience needs no
    // release, because this level never held it.
    Step(std::nullopt, nullptr,
         Bubble("Tutor.69.05.hotel8Level4.specialGuestBubble.zidudi.text2", zidudi, MiddleLeft, E::hotelSpecialGuestPlace),
         nullptr, GiveInputBack(), 0.5f);
    AwaitWin();
}

// Turns the path from the spawn point to the first order place into ticks, measured along the
// navigation mesh and not in a straight line. A missing position, spawn point or mesh throws, so
// no level starts with orders timed from a made-up walk.
int32_t TutorialLesson_69_SpecialGuest::GetSpecialGuestWalkTime(const World::Hotel::Hotels::HotelObj& hotel) {
    const int32_t placeId = FirstOrderPlace(hotel).id();
    // The positions are kept in a local because the iterator found next points into them and is
    // read again for the distance.
    const auto positions = hotel.GetPlaceGuestPositions();
    const auto place = positions.find(placeId);
    if (place == positions.end() || !hotel.guestSpawnPoint)
        throw std::invalid_argument("The special guest's way has no end points");
    const auto* navigation = Platform::SceneManager::FindObjectOfType<Platform::SceneNavMesh>();
    if (!navigation) throw std::invalid_argument("The hotel scene has no navigation mesh");
    const Model::Director::NavigationDistanceCalculator distances(navigation->sharedMesh());
    const float distance = distances.Calc(hotel.guestSpawnPoint->position(), place->second);
    return Model::Director::TimingUtils::MoveTime(10, walkSpeed, distance);
}

void TutorialLesson_69_SpecialGuest::AdmSetup(Core::App& app) {
    // Hotel 8 at level 4, the level the lesson itself opens.
    SetHotelState(app, 8, 4, Hotel8Upgrades(), {U::trMarshmallow, U::trOven, U::trMustard, U::trCamera});
}

}  // namespace Core::AppModule::Tutorial::Lessons
