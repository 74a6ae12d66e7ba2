/*
 * Sets up a level with a single luggage guest and, for the rack lesson, lays down the whole chain
 * of steps in the constructor. The player first plays freely while the steps follow the guest from
 * spawning to leaving the bag. Input is then taken away, the rack is pointed at, and the tap on it
 * gives input back before the lesson waits for the win.
 */
#include "tutorial/lessons/LuggageLesson.h"

#include <vector>

#include "common/App.h"
#include "common/TutorAppFlags.h"
#include "common/TutorialModule.h"
#include "level/planning/scenario/GuestPlannedOrder.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using Model::Director::Scenario::GuestPlan;
using Model::Director::Scenario::GuestPlannedOrder;
using Model::Director::Scenario::GuestSpecialOrder;
using A = TutorialActionId;
using T = TutorialTriggerId;
using E = View::Components::HighlightElemId;

// Captures the flag by value, so one helper serves both the switching off and the switching on.
TutorialLesson::PostAction SetGameInput(bool on) {
    return [on](Core::App& app) { app.tutorialModule->tutorAppFlags().SetGameInputState(on); };
}

}  // namespace

TakeoverLesson::TutorialLevel LuggageLesson::LuggageLevel(int32_t hotel, UpgradeId rack, int32_t level) {
    TutorialLevel start;
    start.hotel = hotel;
    start.upgrades = {rack};
    start.guests = {std::make_shared<const GuestPlan>(
        1, 5, std::vector{GuestPlannedOrder(20, Model::Director::ItemId::guestBagGeneric)}, 0, GuestSpecialOrder::luggage)};
    start.level = level;
    start.recommendedLevel = level + 1;
    return start;
}

LuggageRackLesson::LuggageRackLesson(LessonId lessonId, std::shared_ptr<const LessonStartContext> lctx, int32_t hotel,
                                     UpgradeId rack, int32_t level, const RackBubble& bubble)
    : LuggageLesson(lessonId, std::move(lctx)) {
    TutorialLevel start = LuggageLevel(hotel, rack, level);
    start.gameInput = true;
    start.gameTimer = true;
    OpenTutorialLevel(std::move(start));
    // The player's level runs meanwhile: each wait counts, so a trigger that came
    // before its step was next is not missed.
    Step(T::levelBriefingStripPopupClosed, nullptr, nullptr, nullptr, nullptr);
    Step(std::nullopt, Came(T::guestSpawned), nullptr, nullptr, nullptr);
    // The first replanning waits until the guest stands at the reception. Up to then the level
    // runs on the plan with the one luggage guest.
    Step(std::nullopt, Came(T::guestWaitForCheckIn), nullptr, nullptr, ReplaceScenario());
    Step(std::nullopt, Came(T::guestCheckingIn), nullptr, nullptr, nullptr);
    // Input goes off here and comes back only in the post action of the next step, so the two
    // steps must stay together.
    Step(std::nullopt, Came(T::guestLeftLuggage), nullptr, nullptr, SetGameInput(false));
    // The order of this list matters: the rack click is fired first, the optional replanning
    // follows, and input returns last, when the new plan has been asked for.
    std::vector<PostAction> atTheRack{Fire({A::clickLuggageRack})};
    if (bubble.replanAtTheRack) atTheRack.push_back(ReplaceScenario());
    atTheRack.push_back(SetGameInput(true));
    Step(std::nullopt, nullptr, Pointing(bubble.textKey, bubble.avatar, bubble.place, E::hotelLuggageRack), nullptr,
         Then(std::move(atTheRack)), 1.0f);
    AwaitWin();
}

}  // namespace Core::AppModule::Tutorial::Lessons
