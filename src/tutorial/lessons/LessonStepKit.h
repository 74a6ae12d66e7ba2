#pragma once
// What the first hotel's lesson steps are made of: their bubbles, pointing steps and
// fired actions, and the opening of a lesson that starts its own level.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "common/ActiveBoosters.h"
#include "common/PlayerItemId.h"
#include "common/TutorAppFlags.h"
#include "foundation/texts/TextId.h"
#include "level/runtime/start/CustomLevelStart.h"
#include "tutorial/lessons/TutorialLesson.h"

namespace Model::Director::Scenario {
class GuestPlan;
}

namespace Core::AppModule::Tutorial::Lessons::StepKit {

using View::Components::HighlightElemId;
using View::Components::TutorialKit::Avatar;
using View::Components::TutorialKit::AvatarPlace;

// Closed by a tap anywhere; no hand.
TutorialLesson::Overlay Bubble(const char* message, Avatar avatar, AvatarPlace place,
                               std::vector<HighlightElemId> elements = {});
// The hand on the element, closed by a tap on it.
TutorialLesson::Overlay Pointing(const char* message, Avatar avatar, AvatarPlace place, HighlightElemId element);

// A guest is at the reception waiting for check-in. The level raises its trigger once,
// when the guest arrives; a lesson whose bubble is still up then (the guest walks in
// faster than the bubble's delay) waits on this instead and still goes on.
bool GuestWaitsForCheckIn(Core::App& app);

TutorialLesson::PostAction Fire(std::vector<TutorialActionId> actions);
TutorAppFlags& Flags(Core::App& app);

// A guest of the lesson's own plan: spawned at the level's first tick with no orders.
std::vector<std::shared_ptr<const Model::Director::Scenario::GuestPlan>> OneGuestPlan();

// The level start a lesson makes itself: the level number of the current hotel with
// the lesson's guests and boosters (none unless given), the lesson as the running one,
// and the start the lesson was given in an admin or test start passed on.
void StartLessonLevel(Core::App& app, const TutorialLesson& lesson, int32_t levelNum,
                      std::vector<std::shared_ptr<const Model::Director::Scenario::GuestPlan>> guests,
                      std::function<void()> onGamePreparedToStart = nullptr,
                      std::optional<Model::Level::CustomLevelStart> overrideStart = std::nullopt,
                      Model::Game::ActiveBoosters boosters = {});
// The boosters chosen in the start-level popup that raised the lesson; none without.
Model::Game::ActiveBoosters ContextBoosters(const TutorialLesson& lesson);
// The start the lesson was given with the upgrade unlocked in it (also among the
// recommended ones); without one the upgrade is unlocked for hotel 1 and none is returned.
std::optional<Model::Level::CustomLevelStart> UnlockForLessonLevel(Core::App& app, TutorialLesson& lesson,
                                                                  Model::Director::Upgrades::UpgradeId upgradeId);

// The hotel view's camera: moved by the player or not; into game mode, animated.
void SetCameraInteractive(Core::App& app, bool interactive);
void CameraToGameMode(Core::App& app);

// The tier of this game's upgrade table that a lesson's set-up means. The set-ups count an
// upgrade the hotel has from the start from 1 at its first tier, where the table counts it
// from 0; a station the hotel buys is at 0 before it is bought and at 1 at its first tier
// in both.
int32_t TableTier(Model::Director::Upgrades::UpgradeId upgradeId, int32_t setUpTier);

// Where an admin start puts the player for a lesson of the first hotel: the items, the
// hotel's level and the tiers of its upgrades (cleaner, room, reception, coffee maker,
// coffee, sandwich maker, sandwich) as the set-ups count them (`TableTier`), set in this
// order.
struct FirstHotelSetUp {
    std::vector<std::pair<Model::Players::PlayerItemId, int32_t>> items;
    int32_t level = 1;
    std::array<int32_t, 7> tiers{};
};
void Apply(Core::App& app, const FirstHotelSetUp& setUp);

// The rest of the running level planned anew from 3 s on, its first room dirty when asked.
void PlanRestOfLevel(Core::App& app, bool firstRoomDirty);

}  // namespace Core::AppModule::Tutorial::Lessons::StepKit
