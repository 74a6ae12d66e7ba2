/*
 * Starts its own level with a scenario holding one side guest, then leads the player through
 * serving that guest's first smoothie. Step 1 turns the ordinary level start off, and step 2
 * unlocks the blender, builds the plan from the loaded hotel scene and starts the level, so their
 * order matters. The plan's order times rest on the guest's walk time, which is measured on the
 * scene's navigation mesh. Input and timer go off together in step 2 and return together in step
 * 8, after a new scenario has been created for the rest of the level.
 */
#include "tutorial/lessons/TutorialLesson_48_SpecialGuest.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "common/App.h"
#include "common/Main.h"
#include "common/TutorAppFlags.h"
#include "common/TutorialModule.h"
#include "level/planning/model/timings/NavigationDistanceCalculator.h"
#include "level/planning/model/timings/TimingUtils.h"
#include "level/planning/scenario/GuestPlan.h"
#include "level/planning/scenario/GuestSpecialOrder.h"
#include "level/planning/scenario/Scenario.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/scenario/Scenario.h"
#include "level/runtime/start/CustomLevelStart.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNavMesh.h"
#include "platform/scene/Transform.h"
#include "scene/OrderPlaceObj.h"
#include "scene/hotels/HotelObj.h"
#include "tutorial/lessons/LessonBalloons.h"
#include "tutorial/lessons/LessonStepKit.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using A = TutorialActionId;
using T = TutorialTriggerId;
using E = View::Components::HighlightElemId;
using P = View::Components::TutorialKit::AvatarPlace;
using U = Model::Director::Upgrades::UpgradeId;
using V = View::Components::TutorialKit::Avatar;

// Shared by the blender's unlock, the level start and AdmSetup, so that the three stay on the same
// hotel and level.
constexpr int32_t hotelId = 5;
constexpr int32_t levelNum = 4;

TutorAppFlags& Flags(Core::App& app) { return app.tutorialModule->tutorAppFlags(); }

// Switches both flags as a pair: off right after the level start is requested, on again when the
// level is handed back.
void InputAndTimer(Core::App& app, bool on) {
    Flags(app).SetGameInputState(on);
    Flags(app).SetGameTimerState(on);
}

// The special guest: at the first order place from the level's start, ordering
// smoothies 2, 13, 36 and 66 s after it would get there.
std::shared_ptr<const Model::Director::Scenario::Scenario> SpecialGuestPlan(const World::Hotel::Hotels::HotelObj& hotel) {
    using namespace Model::Director::Scenario;
    // An empty list and a null first entry are both refused here, because the place's id is read
    // again below for the guest's plan.
    if (hotel.orderPlaces.empty() || !hotel.orderPlaces.front())
        throw std::runtime_error("The hotel has no order place for its special guest");
    const int32_t walk = TutorialLesson_48_SpecialGuest::GetSpecialGuestWalkTime(hotel);
    GuestPlannedOrders orders;
    // Times are in ticks, ten to a second, counted from the level's start. With a walk of 45 ticks
    // the orders fall at 65, 175, 405 and 705, so the first comes 2 s after arrival however far
    // the place is from the spawn point.
    for (int32_t at : {20, 130, 360, 660}) orders.emplace_back(walk + at, Model::Director::ItemId::riSmoothie);
    std::vector<GuestPlanPtr> plans{std::make_shared<const GuestPlan>(1, 0, std::move(orders), std::nullopt,
                                                                      GuestSpecialOrder::sideGuest,
                                                                      hotel.orderPlaces.front()->id())};
    return Scenario::CreateTutorial(plans);
}

}  // namespace

// Looks up the guest position by the first order place's id, measures the path to it from the
// spawn point, and turns that distance into ticks. It needs the hotel scene loaded with its
// navigation mesh and throws when a piece is missing, so a caller never gets a made-up time.
int32_t TutorialLesson_48_SpecialGuest::GetSpecialGuestWalkTime(const World::Hotel::Hotels::HotelObj& hotel) {
    if (hotel.orderPlaces.empty() || !hotel.orderPlaces.front() || !hotel.guestSpawnPoint)
        throw std::runtime_error("The hotel has no order place or guest spawn point for its special guest");
    const int32_t placeId = hotel.orderPlaces.front()->id();
    const auto positions = hotel.GetPlaceGuestPositions();
    const auto place = positions.find(placeId);
    // The list of order places and the map of guest positions are separate, so a place can exist
    // without a position; the iterator may be read only after this check.
    if (place == positions.end())
        throw std::runtime_error("The hotel's first order place has no guest position");
    const auto* navigation = Platform::SceneManager::FindObjectOfType<Platform::SceneNavMesh>();
    if (!navigation) throw std::runtime_error("The hotel scene has no navigation mesh");
    const Model::Director::NavigationDistanceCalculator distances(navigation->sharedMesh());
    const float distance = distances.Calc(hotel.guestSpawnPoint->position(), place->second);
    // At speed 3 a path of 12 units takes about 4 s, or some 40 ticks; the plan's first order
    // would then come at about 60.
    return Model::Director::TimingUtils::MoveTime(10, 3.0f, distance);
}

TutorialLesson_48_SpecialGuest::TutorialLesson_48_SpecialGuest(std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson(LessonId::tutorialLesson_48_SpecialGuest, std::move(lctx), false, {T::playerWinLevel},
                     {T::playerLoseLevel, T::admFinishLevel}) {
    // 1. The ordinary level start is skipped: the lesson starts the level itself.
    Step(std::nullopt, nullptr, nullptr, nullptr, [](Core::App& app) { Flags(app).DisableLevelStart(); });
    // 2. The blender unlocked, the level started with the special guest alone, input and
    // timer off.
    Step(std::nullopt, nullptr, nullptr,
         [this](Core::App& app, const std::any&) {
             // Stays empty for an ordinary start, where the blender is unlocked for the player
             // instead. With a custom start the unlock goes into the start's own data, and
             // UnlockUpgrade is not called.
             std::optional<Model::Level::CustomLevelStart> custom;
             if (lessonContext->customLevelStart)
                 custom = GetCustomLevelWithUpgradeUnlocked(*lessonContext->customLevelStart, U::riBlender, true);
             else
                 UnlockUpgrade(app, hotelId, U::riBlender);
             // The scene must be there before the plan is built, as the guest's place and walk
             // time are read from it.
             auto* hotel = app.main()->hotel();
             if (!hotel) throw std::runtime_error("The special guest's lesson needs the hotel's scene");
             Core::PlayerLevelStart start;
             start.boosters = lessonContext->activeBoosters.value_or(Model::Game::ActiveBoosters{});
             start.levelNum = levelNum;
             start.customScenario = SpecialGuestPlan(*hotel);
             start.runningTutorId = lessonId;
             start.recommendedUpgradesLevel = levelNum + 1;
             // Forget means the start is not awaited: the next line runs as soon as the call
             // returns. What waits for the level to get going is the next step's guestOccupyPlace
             // trigger.
             app.main()->StartPlayerLevel2(std::move(start), std::move(custom)).Forget();
             InputAndTimer(app, false);
         },
         nullptr);
    // 3-4. The guest at its place, then its first order.
    Step(T::guestOccupyPlace, nullptr,
         Bubble("Tutor.48.01.hotel5Level4.specialQuestBubble.zidudi.text", V::zidudi, P::MiddleCenter, E::hotelSpecialGuest),
         nullptr, nullptr, 1.0f);
    Step(T::guestMadeOrder, nullptr,
         Bubble("Tutor.48.02.hotel5Level4.specialQuestBubble.zidudi.text1", V::zidudi, P::MiddleCenter,
                E::hotelSpecialGuest),
         nullptr, nullptr, 0.5f);
    // 5-6. The smoothie from the blender, carried over by Zev.
    Step(std::nullopt, nullptr,
         Pointing("Tutor.48.03.hotel5Level4.specialQuestTutor.zidudi.text", V::zidudi, P::MiddleCenter,
                  E::hotelBlenderPlace),
         nullptr, [](Core::App&) { FireActionEvents({A::activateBlender}); }, 0.5f);
    // Waiting for the item in Zev's hand keeps the pointer off the guest until there is something
    // to deliver.
    Step(T::zevTookItem, nullptr,
         Pointing("Tutor.48.04.hotel5Level4.specialQuestTutor.zev.text", V::zev, P::MiddleCenter, E::hotelSpecialGuest),
         nullptr, [](Core::App&) { FireActionEvents({A::activateSpecialGuestPlace}); }, 0.5f);
    // 7. Served: Zev back, and the rest of the level planned while the last bubble is read.
    Step(T::guestReceiveOrder, nullptr, nullptr, nullptr,
         [](Core::App& app) {
             FireActionEvents({A::zevToStartPosition});
             // With no running game the planning is skipped and the lesson still moves on to its
             // next step.
             if (auto* game = app.main()->game()) game->scenario.CreateAndUseNewScenario(nullptr, true);
         },
         0.5f);
    // 8. The level handed back.
    Step(std::nullopt, nullptr,
         Bubble("Tutor.48.05.hotel5Level4.specialQuestBubble.zidudi.text2", V::zidudi, P::MiddleRight,
                E::hotelSpecialGuest),
         nullptr, [](Core::App& app) { InputAndTimer(app, true); }, 0.5f);
    // 9. The win completes the lesson.
    Step(T::playerWinLevel, nullptr, nullptr, nullptr, nullptr);
}

void TutorialLesson_48_SpecialGuest::AdmSetup(Core::App& app) {
    SetHotelProgress(app, hotelId, levelNum);
    // Unlike the setup of the smoothie lesson, the blender is at 1 here, as that lesson comes
    // before this one.
    for (const auto& [upgrade, tier] : std::initializer_list<std::pair<U, int32_t>>{
             {U::riGarbageRecycling, 1}, {U::riRoomBlue, 1}, {U::riRoomPink, 1}, {U::riRoomGreen, 1},
             {U::riReception, 1}, {U::riBlender, 1}, {U::riSmoothie, 1}, {U::riGrill, 0}, {U::riGrilledTuna, 1},
             {U::riSouvenirRack, 0}, {U::riIngredientsDrinks, 0}, {U::riCoconutSmoothie, 0},
             {U::riWatermelonSmoothie, 0}})
        SetHotelUpgrade(app, hotelId, upgrade, StepKit::TableTier(upgrade, tier), 0);
}

}  // namespace Core::AppModule::Tutorial::Lessons
