/*
 * Turns a lesson's arguments into step actions that replace the player's level start with a
 * tutorial level and later return control to the player. OpenTutorialLevel appends the opening
 * steps, the derived lesson adds its own, and AwaitWin closes the script. Starting the level
 * unlocks upgrades first, which fills the base's just-unlocked list; the tier lowering and the
 * delivery animation both read that list, so they must come after it. The actions keep their
 * arguments by value because they run long after the constructor, and those that need the running
 * game look it up when they run.
 */
#include "tutorial/lessons/TakeoverLesson.h"

#include <algorithm>

#include "common/App.h"
#include "common/Main.h"
#include "common/TutorAppFlags.h"
#include "common/TutorialModule.h"
#include "foundation/texts/TextId.h"
#include "level/planning/model/context/MutableContext.h"
#include "level/planning/model/Place.h"
#include "level/planning/scenario/GuestPlannedOrder.h"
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

// Dereferences tutorialModule without a check, so the step actions below need the tutorial module
// to exist when they run.
TutorAppFlags& Flags(Core::App& app) { return app.tutorialModule->tutorAppFlags(); }

}  // namespace

// The win is passed as a pre-complete trigger, which also makes Step refuse whatever is appended
// after AwaitWin.
TakeoverLesson::TakeoverLesson(LessonId lessonId, std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson(lessonId, std::move(lctx), false, {T::playerWinLevel}, {T::playerLoseLevel, T::admFinishLevel}) {}

TakeoverLesson::~TakeoverLesson() = default;

// The result is meant for TutorialLevel::onPrepared, whose ids are fired in list order: the door
// first, then the patience.
std::vector<TutorialActionId> TakeoverLesson::CloseDoorAndHoldPatience(TutorialActionId door) {
    return {door, TutorialActionId::enableGuestsGreenInfinitePatient};
}

TutorialLesson::Overlay TakeoverLesson::Bubble(const char* textKey, Avatar avatar, AvatarPlace place,
                                               std::optional<HighlightElemId> element) {
    // The options take a list, so no element becomes an empty list and an element becomes a list
    // of one.
    std::vector<HighlightElemId> elements;
    if (element) elements.push_back(*element);
    return std::make_shared<const TutorialOverlayOptions>(Core::Nls::TextId0(textKey), std::move(elements), avatar, place,
                                                          ExitRule::tapOnScreen);
}

TutorialLesson::Overlay TakeoverLesson::Pointing(const char* textKey, Avatar avatar, AvatarPlace place,
                                                 HighlightElemId element, bool showHand) {
    // Unlike in Bubble the element is mandatory, because a tap on it is the way out of this
    // overlay.
    return std::make_shared<const TutorialOverlayOptions>(Core::Nls::TextId0(textKey),
                                                          std::vector<HighlightElemId>{element}, avatar, place,
                                                          ExitRule::tapOnElement, std::nullopt, showHand);
}

TutorialLesson::PostAction TakeoverLesson::Fire(std::initializer_list<TutorialActionId> actionIds) {
    // The ids are copied into a vector because the array behind an initializer_list ends with the
    // caller's expression, while the action runs much later.
    return [ids = std::vector<TutorialActionId>(actionIds)](Core::App&) { FireActionEvents(ids); };
}

// Runs the actions one after another in the same call, so a later one sees the effects of the
// earlier ones. Empty entries are skipped, since calling an empty std::function throws.
TutorialLesson::PostAction TakeoverLesson::Then(std::vector<PostAction> actions) {
    return [actions = std::move(actions)](Core::App& app) {
        for (const auto& action : actions)
            if (action) action(app);
    };
}

TutorialLesson::PostAction TakeoverLesson::HoldLevelStart() {
    return [](Core::App& app) { Flags(app).DisableLevelStart(); };
}

TutorialLesson::PreAction TakeoverLesson::StartTutorialLevel(TutorialLevel level) {
    // The closure keeps its own copy of the level but points to this lesson, so it must not run
    // once the lesson is gone. The captured data handed to a pre-action is not used.
    return [this, level = std::move(level)](Core::App& app, const std::any&) { StartTutorialLevel(app, level); };
}

// Unlocks the upgrades, builds the start request, launches it and then sets the input and timer
// flags. The unlocking has to come first: it records the ids that DecreaseIntroducedUpgradeTiers
// lowers at the end and that PlayUpgradeIntroduction delivers in a later step.
void TakeoverLesson::StartTutorialLevel(Core::App& app, const TutorialLevel& level) {
    // The upgrades, in list order: on an admin custom-level start into both upgrade sets
    // of that start (the player's own stay as they are), otherwise into the player's hotel.
    std::optional<Model::Level::CustomLevelStart> overrideStart;
    // lessonContext needs no null check, because the base constructor replaces a null context with
    // a default one.
    if (lessonContext->customLevelStart) {
        // Works on a copy, as the context is const and shared. Each pass starts from the result of
        // the one before, so with two upgrades the second start holds both.
        overrideStart = *lessonContext->customLevelStart;
        for (UpgradeId upgrade : level.upgrades)
            overrideStart = GetCustomLevelWithUpgradeUnlocked(*overrideStart, upgrade, true);
    } else {
        for (UpgradeId upgrade : level.upgrades) UnlockUpgrade(app, level.hotel, upgrade);
    }

    Core::PlayerLevelStart start;
    // Boosters the player had activated for the held start are carried over; without them the
    // level starts with an empty set.
    start.boosters = lessonContext->activeBoosters.value_or(Model::Game::ActiveBoosters{});
    start.levelNum = level.level;
    start.customScenario = Model::Director::Scenario::Scenario::CreateTutorial(level.guests);
    start.runningTutorId = lessonId;
    start.recommendedUpgradesLevel = level.recommendedLevel;
    // The callback copies the ids because it may run after this call has returned, when the level
    // reference can no longer be relied on.
    if (!level.onPrepared.empty())
        start.onGamePreparedToStart = [ids = level.onPrepared]() { FireActionEvents(ids); };
    // The start is not awaited: the lines below run without waiting for it to finish, so they must
    // not assume that the new game exists yet.
    app.main()->StartPlayerLevel2(std::move(start), std::move(overrideStart)).Forget();

    Flags(app).SetGameInputState(level.gameInput);
    Flags(app).SetGameTimerState(level.gameTimer);
    // Relies on the unlocks made above; when none of them was new, the just-unlocked list is empty
    // and the scene keeps its tiers.
    if (level.lowerIntroducedTiers) DecreaseIntroducedUpgradeTiers(app);
}

TutorialLesson::PostAction TakeoverLesson::PlayUpgradeIntroduction() {
    // The animation runs on by itself and does not hold up the step. The lesson may end meanwhile,
    // which is why the coroutine copies the ids it needs from it.
    return [this](Core::App& app) { PlayUpgradeIntroAnimation(app).Forget(); };
}

TutorialLesson::PostAction TakeoverLesson::AddTutorialGuest(ItemId item) {
    return [item](Core::App& app) { AddTutorialGuest(app, item); };
}

// Does nothing when no game is running. The guest gets a single planned order, the given item.
void TakeoverLesson::AddTutorialGuest(Core::App& app, ItemId item) {
    using Model::Director::Scenario::GuestPlannedOrder;
    if (auto* game = app.main()->game())
        game->guests.AddTutorialGuest({GuestPlannedOrder(20, item)}, std::nullopt, std::nullopt, std::nullopt);
}

TutorialLesson::PostAction TakeoverLesson::GiveInputBack() {
    // The action and the immediate form share a name and differ in their parameters; the app
    // argument selects the immediate one.
    return [](Core::App& app) { GiveInputBack(app); };
}

void TakeoverLesson::GiveInputBack(Core::App& app) {
    // Sets both flags that StartTutorialLevel holds off by default, so a lesson that keeps the
    // defaults has to reach this action before the player can go on.
    Flags(app).SetGameInputState(true);
    Flags(app).SetGameTimerState(true);
}

TutorialLesson::PostAction TakeoverLesson::ReplaceScenario() {
    return [](Core::App& app) { ReplaceScenario(app); };
}

TutorialLesson::PostAction TakeoverLesson::ReplaceScenarioAfterFirstGuest() {
    // Plans from 30 ticks ahead with room 1 counted dirty, so it fits lessons whose tutorial guest
    // takes room 1. Another room needs the three-argument form.
    return [](Core::App& app) { ReplaceScenario(app, 30, 1); };
}

// Replans the rest of the level through a callback that adjusts the planning context before it is
// used. With the defaults, 0 ticks and no room, the context is passed on without a room change.
// Without a running game nothing happens.
void TakeoverLesson::ReplaceScenario(Core::App& app, int32_t advanceTicks, std::optional<int32_t> dirtyRoomId) {
    auto* game = app.main()->game();
    if (!game) return;
    // Both values are captured by copy, so the callback does not depend on this function's locals.
    game->scenario.CreateAndUseNewScenario(
        [advanceTicks, dirtyRoomId](Model::Director::MutableContext& context) -> const Model::Director::MutableContext* {
            // The ticks are advanced before the room is marked, so the dirty state applies to the
            // moment planning resumes from and not to the ticks skipped.
            context.NextTicks(advanceTicks);
            if (dirtyRoomId)
                context.UpdateRoom(*dirtyRoomId,
                                   [](const Model::Director::RoomPtr& room) { return room->WithDirtyNoCheck(); });
            return &context;
        },
        true);
}

// Has to be called before a lesson appends its own steps, since steps are kept in call order. The
// hold comes first so that the player's own start is stopped before the tutorial level is
// launched. The first two steps wait for no trigger; the third waits until the upgrades can be
// shown.
void TakeoverLesson::OpenTutorialLevel(TutorialLevel level) {
    Step(std::nullopt, nullptr, nullptr, nullptr, HoldLevelStart());
    Step(std::nullopt, nullptr, nullptr, StartTutorialLevel(std::move(level)), nullptr);
    Step(T::readyToIntroduceNewUpgrades, nullptr, nullptr, nullptr, PlayUpgradeIntroduction());
}

void TakeoverLesson::AwaitWin() { Step(T::playerWinLevel, nullptr, nullptr, nullptr, nullptr); }

void TakeoverLesson::SetHotelState(Core::App& app, int32_t hotelId, int32_t level, const std::vector<UpgradeId>& order,
                                   std::initializer_list<UpgradeId> tierZero) {
    // Creates the hotel's record when it is missing, so it must precede the upgrade writes, which
    // look that record up.
    SetHotelProgress(app, hotelId, level);
    for (UpgradeId upgrade : order) {
        // Ids in tierZero that are not in order have no effect, because the loop walks order
        // alone.
        const bool notYet = std::find(tierZero.begin(), tierZero.end(), upgrade) != tierZero.end();
        SetHotelUpgrade(app, hotelId, upgrade, StepKit::TableTier(upgrade, notYet ? 0 : 1));
    }
}

const std::vector<TutorialLesson::UpgradeId>& TakeoverLesson::Hotel6Upgrades() {
    using U = UpgradeId;
    // Built on the first call and then shared, so callers may keep the reference. SetHotelState
    // writes the tiers in this order.
    static const std::vector<UpgradeId> order{
        U::nlReception,      U::nlCleaner,   U::nlRoomBlue, U::nlRoomRed,         U::nlRoomGreen,
        U::nlCoffeeMachine,  U::nlOven,      U::nlKitchen,  U::nlTomatoMeatballs, U::nlCreamyMeatballs,
        U::nlWaffles,        U::nlBuns,      U::nlSleepCapsules, U::nlLuggageRack};
    return order;
}

const std::vector<TutorialLesson::UpgradeId>& TakeoverLesson::Hotel7Upgrades() {
    using U = UpgradeId;
    // The list includes mbAquarium, so a set-up that passes it to SetHotelState sets that
    // upgrade's tier as well.
    static const std::vector<UpgradeId> order{
        U::mbReception,      U::mbCleaner,  U::mbRoomViolet,       U::mbRoomBeige,    U::mbRoomBlue,
        U::mbMilkshakeMaker, U::mbRumbaba,  U::mbBatido,           U::mbKneadingMachine, U::mbBakedLobster,
        U::mbArepa,          U::mbOven,     U::mbLuggageRack,      U::mbSnackRack, U::mbAquarium};
    return order;
}

const std::vector<TutorialLesson::UpgradeId>& TakeoverLesson::Hotel8Upgrades() {
    using U = UpgradeId;
    // An upgrade missing from this list keeps whatever tier the player has when SetHotelState runs
    // with it.
    static const std::vector<UpgradeId> order{
        U::trReception, U::trCleaner,  U::trRoomGrey,       U::trRoomBlue, U::trRoomBlack,     U::trLuggageRack,
        U::trBeverageMachine, U::trCocktail, U::trMarshmallow, U::trOven, U::trBlackBurger, U::trMustard, U::trCamera};
    return order;
}

}  // namespace Core::AppModule::Tutorial::Lessons
