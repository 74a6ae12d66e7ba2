/*
 * Builds the steps of a lesson that opens a hotel: a level started without guests, three scripted
 * guests led to their rooms, then a planned remainder the player finishes alone. AppendLevelStart
 * has to come before AppendColoredRooms, whose first step waits for the briefing of the level
 * started there. The steps are only described while the lesson is built; their lambdas run later
 * and look the game up again through the app, since it may not exist at that moment.
 */
#include "tutorial/lessons/HotelOpeningLesson.h"

#include <utility>

#include "common/App.h"
#include "common/Main.h"
#include "common/TutorAppFlags.h"
#include "common/TutorialModule.h"
#include "level/planning/scenario/GuestPlan.h"
#include "level/planning/scenario/Scenario.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/guests/Guests.h"
#include "level/runtime/guests/states/GuestStayStates.h"
#include "level/runtime/scenario/Scenario.h"
#include "level/runtime/scenario/ScenarioPlayer.h"
#include "level/runtime/start/CustomLevelStart.h"
#include "tutorial/lessons/LessonStepKit.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using A = TutorialActionId;
using T = TutorialTriggerId;

TutorAppFlags& Flags(Core::App& app) { return app.tutorialModule->tutorAppFlags(); }

}  // namespace

HotelOpeningLesson::HotelOpeningLesson(LessonId lessonId, std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson(lessonId, std::move(lctx), false, {T::playerWinLevel}, {T::playerLoseLevel, T::admFinishLevel}) {}

// Input and the level timer are switched as a pair, so time does not run while the player cannot
// act. Whoever calls this needs a later InputOn; the coloured-room script does that in its closing
// step.
void HotelOpeningLesson::InputOff(Core::App& app) {
    Flags(app).SetGameInputState(false);
    Flags(app).SetGameTimerState(false);
}

void HotelOpeningLesson::InputOn(Core::App& app) {
    Flags(app).SetGameInputState(true);
    Flags(app).SetGameTimerState(true);
}

void HotelOpeningLesson::AddGuest(Core::App& app, std::optional<int32_t> roomColor, std::optional<int32_t> spawnTick) {
    if (auto* game = app.main()->game()) game->guests.AddTutorialGuest({}, roomColor, spawnTick, std::nullopt);
}

void HotelOpeningLesson::PlanTheRest(Core::App& app, const ContextProvider& provider) {
    if (auto* game = app.main()->game()) game->scenario.CreateAndUseNewScenario(provider, true);
}

int HotelOpeningLesson::GuestsWaitingForCheckIn(Core::App& app) {
    auto* game = app.main()->game();
    // Without a running scenario nobody is waiting, so a step that waits for a count simply goes
    // on waiting.
    if (!game || !game->scenario.player) return 0;
    int waiting = 0;
    for (const auto& levelGuest : game->scenario.player->Guests()) {
        const auto* guest = dynamic_cast<const Model::Game::Guest::GuestCtl*>(levelGuest.get());
        if (guest && dynamic_cast<const Model::Game::Guest::ReceptionCheckInState*>(guest->state())) ++waiting;
    }
    return waiting;
}

// Tells whether the number of guests a step waits for can no longer be reached. It adds the plans
// still waiting, the guests now spawning and those in the level who may yet check in. With one of
// each, a need of 3 is still met; if the one in the level starts to leave, 2 remain and the result
// is true.
bool HotelOpeningLesson::TooFewGuestsForCheckIn(Core::App& app, int needed) {
    auto* game = app.main()->game();
    // A missing game or player is not taken as a shortage, otherwise a lesson would give up while
    // its level is still loading.
    if (!game || !game->scenario.player) return false;
    const auto& player = *game->scenario.player;
    auto possible = static_cast<int>(player.waitingPlans() + player.SpawningGuests().size());
    for (const auto& levelGuest : player.Guests()) {
        const auto* guest = dynamic_cast<const Model::Game::Guest::GuestCtl*>(levelGuest.get());
        // A guest counts only while not leaving or finished, without a place, and not a side
        // guest.
        if (guest && !guest->isLeavingOrPlanFinishedState() && !guest->placeId() &&
            !guest->HasSpecialOrder(Model::Director::Scenario::GuestSpecialOrder::sideGuest))
            ++possible;
    }
    return possible < needed;
}

void HotelOpeningLesson::SetHotel(Core::App& app, int32_t hotelId, int32_t level,
                                  std::initializer_list<std::pair<UpgradeId, int32_t>> tiers) {
    SetHotelProgress(app, hotelId, level);
    // The listed tiers are not written as they stand: each goes through TableTier first.
    for (const auto& [upgrade, tier] : tiers)
        SetHotelUpgrade(app, hotelId, upgrade, StepKit::TableTier(upgrade, tier), 0);
}

void HotelOpeningLesson::AppendLevelStart(int32_t levelNum, std::optional<int32_t> recommendedUpgradesLevel,
                                          bool inputOffAtStart) {
    // Copied into locals so that the step's lambda captures values and does not depend on the
    // lesson object.
    const auto context = lessonContext;
    const LessonId id = lessonId;
    // 1. The ordinary level start is skipped.
    Step(std::nullopt, nullptr, nullptr, nullptr, [](Core::App& app) { Flags(app).DisableLevelStart(); });
    // 2. The hotel's level with a plan that holds no guest.
    Step(std::nullopt, nullptr, nullptr,
         [context, id, levelNum, recommendedUpgradesLevel, inputOffAtStart](Core::App& app, const std::any&) {
             using Model::Director::Scenario::GuestPlanPtr;
             using Model::Director::Scenario::Scenario;
             Core::PlayerLevelStart start;
             if (context->activeBoosters) start.boosters = *context->activeBoosters;
             start.levelNum = levelNum;
             start.customScenario = Scenario::CreateTutorial(std::vector<GuestPlanPtr>{});
             start.runningTutorId = id;
             start.recommendedUpgradesLevel = recommendedUpgradesLevel;
             std::optional<Model::Level::CustomLevelStart> overrideStart;
             if (context->customLevelStart) overrideStart = *context->customLevelStart;
             // The start is not awaited, so the line below runs without waiting for the level to
             // be ready.
             app.main()->StartPlayerLevel2(std::move(start), std::move(overrideStart)).Forget();
             if (inputOffAtStart) InputOff(app);
         },
         nullptr);
}

void HotelOpeningLesson::AppendColoredRooms(const ColoredRoomsScript& script) {
    // 3. When the briefing strip closes: patience fixed at green (not in every member), input off.
    const bool fixPatience = script.fixPatience;
    Step(T::levelBriefingStripPopupClosed, nullptr, nullptr, nullptr, [fixPatience](Core::App& app) {
        // Without fixed patience the step still waits for the strip to close; only its action is
        // dropped, and input stays as the level start left it.
        if (!fixPatience) return;
        FireActionEvents({A::enableGuestsGreenInfinitePatient});
        InputOff(app);
    });
    // 4. Three guests who want rooms of the colours 0, 1 and 2.
    Step(std::nullopt, nullptr, nullptr, nullptr,
         [](Core::App& app) {
             // Colour first, then spawn tick: the guests are spaced 10 ticks apart.
             AddGuest(app, 0, 20);
             AddGuest(app, 1, 30);
             AddGuest(app, 2, 40);
         },
         0.5f);
    // 5. The opening balloon.
    Step(std::nullopt, nullptr, Bubble(script.openingKey, Avatar::zidudi, script.openingPlace, script.openingElement),
         nullptr, nullptr, script.openingDelay);
    // 6-8. Until three guests wait at the reception. Counted from the queue each frame,
    // not from the desk's triggers: a guest who reached it while the opening balloon was
    // on screen raised its trigger into no step and would leave the lesson waiting.
    for (int waiting = 1; waiting <= 3; ++waiting) {
        // The waits for one and two guests show nothing and fire nothing. Only the third carries
        // the first pair's bubble and, when it ends, activates the check-in guest.
        const CheckInPair& first = script.pairs.front();
        Step(std::nullopt, [waiting](Core::App& app) { return GuestsWaitingForCheckIn(app) >= waiting; },
             waiting < 3 ? nullptr : Pointing(first.guestsKey, Avatar::zidudi, first.guestsPlace, first.guests), nullptr,
             waiting < 3 ? PostAction() : [](Core::App&) { FireActionEvents({A::activateCheckInGuest}); },
             waiting < 3 ? std::optional<float>() : std::optional<float>(first.guestsDelay));
        // Uses the same count as the wait it follows: if only two guests can still check in, the
        // waits for 1 and 2 hold, while the one for 3 gives up.
        GiveUpWhen([waiting](Core::App& app) { return TooFewGuestsForCheckIn(app, waiting); });
    }
    // 9-13. The first room, then the two pairs after it.
    for (size_t i = 0; i < script.pairs.size(); ++i) {
        const CheckInPair& pair = script.pairs[i];
        // The first pair is left out because its bubble at the desk was already shown by the wait
        // for three guests.
        if (i > 0)
            Step(std::nullopt, nullptr, Pointing(pair.guestsKey, Avatar::zidudi, pair.guestsPlace, pair.guests), nullptr,
                 [](Core::App&) { FireActionEvents({A::activateCheckInGuest}); }, pair.guestsDelay);
        // Copied out of the pair, so the lambda keeps no reference to the script after the steps
        // are built.
        const A checkIn = pair.checkIn;
        Step(std::nullopt, nullptr, Pointing(pair.roomKey, Avatar::zidudi, pair.roomPlace, pair.room), nullptr,
             [checkIn](Core::App&) { FireActionEvents({checkIn}); }, 0.1f);
    }
    // 14. The closing balloon gives the level back, with the rest of it planned: the three
    // guests alone never reach the level's goal, which would be lost at every try.
    Step(std::nullopt, nullptr, Bubble(script.closingKey, Avatar::zidudi, AvatarPlace::MiddleCenter), nullptr,
         [](Core::App& app) {
             // These three run whatever the script's patience setting was, so input and timer come
             // back on in either case.
             FireActionEvents({A::disableGuestsInfinitePatient});
             PlanTheRest(app, nullptr);
             InputOn(app);
         },
         3.0f);
    // 15. The win completes the lesson.
    Step(T::playerWinLevel, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace Core::AppModule::Tutorial::Lessons
