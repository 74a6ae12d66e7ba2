/*
 * Opens a lesson about newly unlocked upgrades and provides the tools for the steps that follow.
 * The constructor adds three steps: they skip the ordinary start, start a level with an empty
 * plan, and play the introduction of the upgrades. Input and timer are off from the second step
 * on, so a lesson must later call InputAndTimerOn or HandBack. In between it talks through Bubble
 * and Pointing and brings in guests with AddTutorialGuest, as the plan has none. HandBack returns
 * the level to ordinary play, and WaitForWin holds the lesson until it is won.
 */
#include "tutorial/lessons/NewStationLesson.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "common/App.h"
#include "common/Main.h"
#include "common/TutorAppFlags.h"
#include "common/TutorialModule.h"
#include "foundation/core/log/Log.h"
#include "level/planning/model/Place.h"
#include "level/planning/model/context/MutableContext.h"
#include "level/planning/scenario/GuestPlan.h"
#include "level/planning/scenario/Scenario.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/guests/Guests.h"
#include "level/runtime/scenario/Scenario.h"
#include "level/runtime/start/CustomLevelStart.h"
#include "tutorial/lessons/LessonStepKit.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using View::Components::TutorialKit::ExitRule;
using View::Components::TutorialKit::TutorialOverlayOptions;
using T = TutorialTriggerId;
using A = TutorialActionId;

const Core::Utils::Log& newStationLessonLog() {
    // Built on the first call and shared by later ones.
    static const Core::Utils::Log logger("NewStationLesson");
    return logger;
}

TutorAppFlags& Flags(Core::App& app) { return app.tutorialModule->tutorAppFlags(); }

}  // namespace

// The steps capture this and read frame only when they run, so the lesson object must outlive them
// and frame must still hold its values then.
NewStationLesson::NewStationLesson(LessonId lessonId, std::shared_ptr<const LessonStartContext> lctx, Frame values)
    : TutorialLesson(lessonId, std::move(lctx), false, {T::playerWinLevel}, {T::playerLoseLevel, T::admFinishLevel}),
      frame(std::move(values)) {
    // 1. The ordinary level start is skipped: the lesson starts the level itself.
    Step(std::nullopt, nullptr, nullptr, nullptr, [](Core::App& app) { Flags(app).DisableLevelStart(); });
    // 2. The new upgrades, the level with its empty plan, input and timer off.
    Step(std::nullopt, nullptr, nullptr,
         [this](Core::App& app, const std::any&) {
             // Stays empty when the lesson was given no start. The upgrades are then unlocked for
             // the frame's hotel instead of inside a start.
             std::optional<Model::Level::CustomLevelStart> custom;
             if (lessonContext->customLevelStart) {
                 // Each pass of the loop takes the start returned by the pass before, so the
                 // unlocks add up. With two upgrades the second call gets a start that already
                 // holds the first. Starting from the context's value each time would keep only
                 // the last.
                 custom = *lessonContext->customLevelStart;
                 for (UpgradeId upgrade : frame.upgrades)
                     custom = GetCustomLevelWithUpgradeUnlocked(*custom, upgrade, true);
             } else {
                 for (UpgradeId upgrade : frame.upgrades) UnlockUpgrade(app, frame.hotelId, upgrade);
             }
             Core::PlayerLevelStart start;
             start.boosters = lessonContext->activeBoosters.value_or(Model::Game::ActiveBoosters{});
             start.levelNum = frame.levelNum;
             start.customScenario = Model::Director::Scenario::Scenario::CreateTutorial({});
             // The constructor's parameter has the same name and is not captured by this lambda,
             // so the member has to be named through this.
             start.runningTutorId = this->lessonId;
             start.recommendedUpgradesLevel = frame.recommendedUpgradesLevel;
             // With no actions the callback stays unset. Otherwise it holds its own copy of the
             // list and does not depend on the lesson still being there.
             if (!frame.onLevelPrepared.empty())
                 start.onGamePreparedToStart = [actions = frame.onLevelPrepared]() { FireActionEvents(actions); };
             app.main()->StartPlayerLevel2(std::move(start), std::move(custom)).Forget();
             // Set straight after the start call and not in the prepared callback, because the
             // start is not waited for and the flags should be off without delay.
             Flags(app).SetGameInputState(false);
             Flags(app).SetGameTimerState(false);
             // Comes after the unlocking above and before DecreaseIntroducedUpgradeTiers, so that
             // both the unlocks and these exceptions are in place when the tiers are lowered.
             for (UpgradeId upgrade : frame.notIntroduced) RemoveJustUnlocked(upgrade);
             DecreaseIntroducedUpgradeTiers(app);
         },
         nullptr);
    // 3. The hotel delivers the new upgrades; the briefing strip's end waits for it.
    Step(T::readyToIntroduceNewUpgrades, nullptr, nullptr, nullptr,
         [this](Core::App& app) { PlayUpgradeIntroAnimation(app).Forget(); });
}

NewStationLesson::~NewStationLesson() = default;

// A step without overlay or action, which does nothing but hold the lesson until the level is won.
void NewStationLesson::WaitForWin() { Step(T::playerWinLevel, nullptr, nullptr, nullptr, nullptr); }

TutorialLesson::Overlay NewStationLesson::Bubble(Avatar avatar, AvatarPlace place,
                                                 std::optional<HighlightElemId> element, Core::Nls::TextId0 message) {
    // Left empty when no element is given, so the bubble highlights nothing.
    std::vector<HighlightElemId> elements;
    if (element) elements.push_back(*element);
    return std::make_shared<const TutorialOverlayOptions>(message, std::move(elements), avatar, place,
                                                          ExitRule::tapOnScreen);
}

TutorialLesson::Overlay NewStationLesson::Pointing(Avatar avatar, AvatarPlace place, HighlightElemId element,
                                                   Core::Nls::TextId0 message) {
    return std::make_shared<const TutorialOverlayOptions>(message, std::vector<HighlightElemId>{element}, avatar, place,
                                                          ExitRule::tapOnElement, std::nullopt, true);
}

TutorialLesson::PostAction NewStationLesson::Fire(std::initializer_list<TutorialActionId> actions) {
    // The ids are copied into a vector because the array behind an initializer_list ends with the
    // calling expression, long before the action runs.
    return [ids = std::vector<TutorialActionId>(actions)](Core::App&) { FireActionEvents(ids); };
}

void NewStationLesson::InputAndTimerOn(Core::App& app) {
    Flags(app).SetGameInputState(true);
    Flags(app).SetGameTimerState(true);
}

void NewStationLesson::AddTutorialGuest(Core::App& app, ItemId item) {
    auto* game = app.main()->game();
    // Throws where PlanTheRest merely returns: without the guest the steps that wait for it could
    // not go on, so a missing level must not pass unnoticed.
    if (!game) throw std::logic_error("A tutorial guest needs a running level");
    game->guests.AddTutorialGuest({Model::Director::Scenario::GuestPlannedOrder(20, item)}, std::nullopt, std::nullopt,
                                  std::nullopt);
}

// Does nothing without a running game. A given room id only adds a change to the model, and the
// rest of the level is planned anew in either case.
void NewStationLesson::PlanTheRest(Core::App& app, std::optional<int32_t> dirtyRoomId) {
    auto* game = app.main()->game();
    if (!game) return;
    if (!dirtyRoomId) {
        // The null provider leaves the model as it is, so this path has neither the 30 ticks of
        // lead nor a dirty room.
        game->scenario.CreateAndUseNewScenario(nullptr, true);
        return;
    }
    // A plain copy for the lambda, which then needs neither the optional nor its test.
    const int32_t roomId = *dirtyRoomId;
    game->scenario.CreateAndUseNewScenario(
        [roomId](Model::Director::MutableContext& context) -> const Model::Director::MutableContext* {
            context.NextTicks(30);
            const auto rooms = context.rooms();
            // The id comes from the lesson, and the level may not hold it. Asked for room 4 in a
            // level with rooms 1 to 3, the code logs a warning, leaves the rooms alone and still
            // returns the advanced context, so a plan is made all the same.
            const bool held =
                std::any_of(rooms.begin(), rooms.end(), [roomId](const auto& r) { return r->id() == roomId; });
            if (held)
                context.UpdateRoom(roomId, [](const Model::Director::RoomPtr& room) -> Model::Director::PlacePtr {
                    return room->WithDirtyNoCheck();
                });
            else
                newStationLessonLog().warn(fmt::format("The level has no room {0} to plan dirty", roomId));
            return &context;
        },
        true);
}

// Ends the guided part. Input and timer return first, then the guests' infinite patience is ended,
// and the replanning comes last. Without a running game the first two still happen and only the
// replanning is skipped.
void NewStationLesson::HandBack(Core::App& app, std::optional<int32_t> dirtyRoomId) {
    InputAndTimerOn(app);
    FireActionEvents({A::disableGuestsInfinitePatient});
    PlanTheRest(app, dirtyRoomId);
}

void NewStationLesson::SetItems(Core::App& app,
                                std::initializer_list<std::pair<Model::Players::PlayerItemId, int32_t>> amounts) {
    for (const auto& [item, amount] : amounts) SetItemAmount(app, item, amount);
}

void NewStationLesson::SetHotel(Core::App& app, int32_t hotelId, int32_t level,
                                std::initializer_list<std::pair<UpgradeId, int32_t>> tiers) {
    // The hotel's progress is set before its upgrades. The tiers are given as the set-ups count
    // them and go through TableTier: a 2 is stored as 1 for an upgrade enabled from the start, and
    // as 2 for a station that has to be bought.
    SetHotelProgress(app, hotelId, level);
    for (const auto& [upgrade, tier] : tiers)
        SetHotelUpgrade(app, hotelId, upgrade, StepKit::TableTier(upgrade, tier), 0);
}

}  // namespace Core::AppModule::Tutorial::Lessons
