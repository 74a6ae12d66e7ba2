/*
 * Supplies the pieces from which lesson steps are put together, and does the level start, admin
 * set-up and replanning they ask for. A lesson with its own level takes its guests from
 * OneGuestPlan, its boosters from ContextBoosters and, where an upgrade must be open, its start
 * from UnlockForLessonLevel, then hands them to StartLessonLevel. Once the level runs,
 * GuestWaitsForCheckIn and PlanRestOfLevel look up the current game afresh on each call. No state
 * is kept here between calls.
 */
#include "tutorial/lessons/LessonStepKit.h"

#include <algorithm>

#include "common/App.h"
#include "common/Main.h"
#include "common/TutorialModule.h"
#include "data/tables/Upgrades.h"
#include "level/planning/model/Place.h"
#include "level/planning/model/guests/QueueOrderType.h"
#include "level/planning/model/context/MutableContext.h"
#include "level/planning/scenario/GuestPlan.h"
#include "level/planning/scenario/Scenario.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/guests/GuestQueue.h"
#include "level/runtime/guests/Guests.h"
#include "level/runtime/scenario/Scenario.h"
#include "platform/async/Task.h"
#include "scene/camera/HotelCamera.h"
#include "scene/hotels/HotelObj.h"

namespace Core::AppModule::Tutorial::Lessons::StepKit {

using View::Components::TutorialKit::ExitRule;
using View::Components::TutorialKit::TutorialOverlayOptions;

TutorialLesson::Overlay Bubble(const char* message, Avatar avatar, AvatarPlace place,
                               std::vector<HighlightElemId> elements) {
    return std::make_shared<const TutorialOverlayOptions>(Core::Nls::TextId0(message), std::move(elements), avatar, place,
                                                          ExitRule::tapOnScreen);
}

TutorialLesson::Overlay Pointing(const char* message, Avatar avatar, AvatarPlace place, HighlightElemId element) {
    return std::make_shared<const TutorialOverlayOptions>(Core::Nls::TextId0(message), std::vector<HighlightElemId>{element},
                                                          avatar, place, ExitRule::tapOnElement, std::nullopt, true);
}

TutorialLesson::PostAction Fire(std::vector<TutorialActionId> actions) {
    // The list is moved into the closure, since the action runs later, when the caller's vector
    // may be gone.
    return [actions = std::move(actions)](Core::App&) { TutorialLesson::FireActionEvents(actions); };
}

bool GuestWaitsForCheckIn(Core::App& app) {
    auto* game = app.main() ? app.main()->game() : nullptr;
    // Reads the queue as it stands now, so the answer can go back to false once the guest is
    // checked in. Without a main object or a game it is false, which lets a step ask before the
    // level is up.
    return game && !game->guests.GetGuestQueue(Model::Director::QueueOrderType::checkIn).actionQueue.empty();
}

TutorAppFlags& Flags(Core::App& app) { return app.tutorialModule->tutorAppFlags(); }

std::vector<std::shared_ptr<const Model::Director::Scenario::GuestPlan>> OneGuestPlan() {
    return {std::make_shared<const Model::Director::Scenario::GuestPlan>(1, 0)};
}

// Needs app.main() and the lesson's context to exist, as both are used without a test. The guests
// become the whole custom scenario of the level, and an empty list gives a plan without guests.
void StartLessonLevel(Core::App& app, const TutorialLesson& lesson, int32_t levelNum,
                      std::vector<std::shared_ptr<const Model::Director::Scenario::GuestPlan>> guests,
                      std::function<void()> onGamePreparedToStart,
                      std::optional<Model::Level::CustomLevelStart> overrideStart, Model::Game::ActiveBoosters boosters) {
    Core::PlayerLevelStart start;
    start.boosters = boosters;
    start.levelNum = levelNum;
    start.customScenario = Model::Director::Scenario::Scenario::CreateTutorial(guests);
    start.runningTutorId = lesson.lessonId;
    start.onGamePreparedToStart = std::move(onGamePreparedToStart);
    // A start passed in by the caller wins, and the context's own start only fills the gap.
    // Otherwise a start with an upgrade newly unlocked in it would be replaced by the plain one.
    if (!overrideStart && lesson.lessonContext->customLevelStart) overrideStart = *lesson.lessonContext->customLevelStart;
    // The start is not waited for here. Work that needs the prepared level belongs in
    // onGamePreparedToStart, not after this call.
    app.main()->StartPlayerLevel2(std::move(start), std::move(overrideStart)).Forget();
}

Model::Game::ActiveBoosters ContextBoosters(const TutorialLesson& lesson) {
    return lesson.lessonContext->activeBoosters.value_or(Model::Game::ActiveBoosters{});
}

std::optional<Model::Level::CustomLevelStart> UnlockForLessonLevel(Core::App& app, TutorialLesson& lesson,
                                                                  Model::Director::Upgrades::UpgradeId upgradeId) {
    // With a given start the unlock exists only in the returned value, so the caller must pass it
    // to StartLessonLevel as overrideStart. If it is dropped, that function falls back to the
    // context's start, where the upgrade was not unlocked.
    if (lesson.lessonContext->customLevelStart)
        return lesson.GetCustomLevelWithUpgradeUnlocked(*lesson.lessonContext->customLevelStart, upgradeId, true);
    lesson.UnlockUpgrade(app, 1, upgradeId);
    return std::nullopt;
}

namespace {

// Null when the main object, the hotel or its camera is absent. Both functions below then do
// nothing, so steps may call them at any time.
World::Core::HotelCamera* Camera(Core::App& app) {
    auto* hotel = app.main() ? app.main()->hotel() : nullptr;
    return hotel ? hotel->cam.Get() : nullptr;
}

}  // namespace

void SetCameraInteractive(Core::App& app, bool interactive) {
    if (auto* camera = Camera(app)) camera->SetInteractive(interactive);
}

void CameraToGameMode(Core::App& app) {
    if (auto* camera = Camera(app)) camera->SetGameModeAnim(true, false).Forget(Platform::CancelReport::ignore);
}

int32_t TableTier(Model::Director::Upgrades::UpgradeId upgradeId, int32_t setUpTier) {
    // The row of tier 0 decides how to count, so the upgrade needs one in the table. If it is
    // enabled, a set-up tier of 3 becomes 2, and both 1 and 0 become 0 because of the lower bound.
    // If it is not enabled, 3 stays 3 and 0 stays 0, meaning not bought.
    const bool fromTheStart = Model::GameData::Upgrades::GetOrFail(upgradeId, 0).enabled;
    return fromTheStart ? std::max(0, setUpTier - 1) : setUpTier;
}

void Apply(Core::App& app, const FirstHotelSetUp& setUp) {
    using Model::Director::Upgrades::UpgradeId;
    for (const auto& [item, amount] : setUp.items) TutorialLesson::SetItemAmount(app, item, amount);
    TutorialLesson::SetHotelProgress(app, 1, setUp.level);
    // Paired with setUp.tiers by position alone: tiers[0] goes to esCleaner, tiers[2] to
    // esReception, tiers[6] to esSandwich. A change of order here must be made in every set-up
    // too, as the compiler would not notice a mismatch.
    constexpr std::array<UpgradeId, 7> upgrades{UpgradeId::esCleaner,     UpgradeId::esRoom,
                                                UpgradeId::esReception,   UpgradeId::esCoffeeMaker,
                                                UpgradeId::esCoffee,      UpgradeId::esSandwichMaker,
                                                UpgradeId::esSandwich};
    for (size_t i = 0; i < upgrades.size(); ++i)
        TutorialLesson::SetHotelUpgrade(app, 1, upgrades[i], TableTier(upgrades[i], setUp.tiers[i]));
}

void PlanRestOfLevel(Core::App& app, bool firstRoomDirty) {
    auto* game = app.main()->game();
    if (!game) return;
    game->scenario.CreateAndUseNewScenario(
        [firstRoomDirty](Model::Director::MutableContext& context) {
            // Moves the planning model on by 30 ticks, the 3 seconds of lead, before the room is
            // changed. The dirt therefore belongs to the model from which the new plan is made,
            // not to the present moment.
            context.NextTicks(30);
            const auto rooms = context.rooms();
            // The emptiness test must come before front(), which is undefined on an empty list.
            if (firstRoomDirty && !rooms.empty())
                context.UpdateRoom(rooms.front()->id(),
                                   [](const Model::Director::RoomPtr& room) { return room->WithDirtyNoCheck(); });
            return &context;
        },
        true);
}

}  // namespace Core::AppModule::Tutorial::Lessons::StepKit
