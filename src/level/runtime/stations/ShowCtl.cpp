/*
 * Runs the stage as a state machine that one routine steps once a frame. Start counts the planned
 * shows and subscribes to events; a guest's check-in or a tutorial action then starts the routine.
 * A request waits in waitForZidudi until CustomInteract answers it, which leads through starting
 * to active, or until its timer runs out, which leads to failed or finished. CustomInteract runs
 * as a task beside the routine, and the two share state, timer and nextActionTime.
 */
#include "level/runtime/stations/ShowCtl.h"

#include "foundation/events/EventsLevel.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/events/GameEventHandler.h"
#include "foundation/events/GameEvents.h"
#include "level/planning/model/timings/Timings.h"
#include "level/planning/scenario/ScenarioGenerator.h"
#include "level/runtime/game/Extensions.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/guests/Guests.h"
#include "level/runtime/heroes/CharQueueStep.h"
#include "level/runtime/heroes/ZidudiCtl.h"
#include "level/runtime/scenario/Scenario.h"
#include "platform/async/Waits.h"
#include "platform/math/GlobalRandom.h"

namespace Model::Game::Entities {

using Model::Director::GuestTimer;
using Model::Director::GuestTimerState;
using namespace Model::GameEvents::Events;
using Core::AppModule::Tutorial::TutorialActionId;

namespace {
constexpr TutorialActionId setThreeShowCount = static_cast<TutorialActionId>(9);
constexpr TutorialActionId updateShowCount = static_cast<TutorialActionId>(10);
constexpr TutorialActionId tryToStartShow = static_cast<TutorialActionId>(11);
}  // namespace

ShowCtl::ShowCtl(Game& game, Model::Director::EntityId entityId, World::Hotel::Entities::ShowObj* view)
    : ZidudiEntityCtl(game, entityId), obj(view) {}

void ShowCtl::Reset() {
    if (obj) obj->ResetState();
}

// Without a scenario generator the plan is zero shows, and TryStartShow then does nothing.
int32_t ShowCtl::PlannedShows() const { return game.scenario.generator ? game.scenario.generator->specialNum : 0; }

void ShowCtl::Start() {
    state = ShowState::none;
    remainingShows = PlannedShows();
    // The handlers are tied to the game's object, not to this station, so they hold a Ref and test
    // it before each use.
    Platform::Ref<ShowCtl> self(this);
    Model::GameEvents::GameEventHandler::AddTo<GuestCheckedInEvent>(game.gameObject(), [self](const GuestCheckedInEvent&) {
        if (self) self->TryStartShow();
    });
    TutorialActionEvent::AddHandler(game.gameObject(), [self](const TutorialActionEvent& ev) {
        if (!self) return;
        if (ev.actionId == tryToStartShow) self->TryStartShow();
        else if (ev.actionId == updateShowCount) self->remainingShows = self->PlannedShows();
        else if (ev.actionId == setThreeShowCount) self->remainingShows = 3;
    });
}

void ShowCtl::TryStartShow() {
    if (state != ShowState::none || remainingShows == 0) return;
    // Leaving none before the routine starts makes later check-ins return above, so they do not
    // start a second routine.
    state = ShowState::initializing;
    ShowRoutine().Forget(Platform::CancelReport::ignore);
}

bool ShowCtl::RequestTimedOut() const {
    // The fail tick itself counts as timed out: with failTime 500, tick 499 still waits and tick
    // 500 fails.
    return timer && !game.guests.infiniteState && game.ticks() >= timer->failTime;
}

// A request whose fail tick has passed but that the show routine has not noticed yet
// (it looks once a frame) still opens: its timer has no state left, so it is priced
// as red.
EntityPreInteractResult ShowCtl::PreInteract() {
    return state == ShowState::waitForZidudi ? EntityPreInteractResult::custom : EntityPreInteractResult::notProducedYet;
}

Platform::Task<void> ShowCtl::ShowRoutine() {
    const Platform::CancellationToken token = game.RoutineToken();
    Platform::Ref<ShowCtl> self(this);
    // self is tested before state because the station may be destroyed during the wait for the
    // next frame.
    while (self && state != ShowState::finished) {
        Step();
        co_await Platform::NextFrame(token);
    }
}

void ShowCtl::Step() {
    const int32_t now = game.ticks();
    switch (state) {
        case ShowState::initializing: NextShow(); return;
        case ShowState::waitForZidudi:
            if (!RequestTimedOut()) return;
            timer.reset();
            // NextShow lowered the count when it made this request, so a failed request uses up a
            // show. With one planned show, its timeout finds 0 here and the stage finishes without
            // a cooldown.
            if (remainingShows < 1) {
                state = ShowState::finished;
            } else {
                state = ShowState::failed;
                nextActionTime = now + game.cs->timings().failShowRestartCooldown();
            }
            if (obj) {
                obj->ClearZidudiOrder();
                obj->SetLoseReasonHighlightElementActive(true);
            }
            Model::GameEvents::GameEvents<EntityOrderFailedEvent>::Fire(EntityOrderFailedEvent(entityId()));
            return;
        case ShowState::active:
            if (now < nextActionTime) return;
            if (obj) {
                obj->SetWorking(false);
                obj->ApplauseAnim();
            }
            // After a show that was played the next request follows in the same step; only a
            // failed one waits for a cooldown.
            NextShow();
            return;
        case ShowState::failed:
            if (now >= nextActionTime) NextShow();
            return;
        // starting has no step of its own: the routine idles until CustomInteract sets active
        // after the start animation.
        default: return;
    }
}

void ShowCtl::NextShow() {
    if (remainingShows < 1) {
        state = ShowState::finished;
        return;
    }
    state = ShowState::waitForZidudi;
    timer = GuestTimer(game.ticks(), game.cs->timings().show());
    showNum = ChooseShow();
    if (obj) obj->CreateZidudiOrder(game, *timer, showNum);
    // Lowered only after ChooseShow, which takes a count of 1 to mean the last show. With 3
    // planned shows it sees 3, 2 and 1, so the third request gets finalShowNum.
    --remainingShows;
    if (obj && showNum == obj->finalShowNum) {
        Achievement(LevelTriggerIds::achievementFinalShow, {});
        Trigger(LevelTriggerIds::finalShow);
    }
}

int32_t ShowCtl::ChooseShow() const {
    if (!obj) return 1;
    if (remainingShows == 1) return obj->finalShowNum;
    if (obj->maxShowNum <= 1) return 1;
    // Draws again until the number differs from the previous one. Before any show is chosen
    // showNum is the lowest int32_t, so the first draw is accepted. The early return for
    // maxShowNum <= 1 is needed because a single number could not end the loop once showNum is 1.
    int32_t next = showNum;
    while (next == showNum) next = Platform::GlobalRandom::Range(1, obj->maxShowNum + 1);
    return next;
}

int32_t ShowCtl::ShowDuration() const {
    // The final show gets one tick, so Step ends it as soon as the tick counter has moved on.
    if (obj && showNum == obj->finalShowNum) return 1;
    const Core::Utils::IntRange range = game.cs->timings().showDuration();
    return Platform::GlobalRandom::Range(range.min, range.max + 1);
}

Platform::Task<void> ShowCtl::CustomInteract() {
    if (state != ShowState::waitForZidudi || !timer) co_return;
    Platform::Ref<ShowCtl> self(this);
    Game& level = game;
    const GuestTimerState timerState =
        level.guests.infiniteState.value_or(timer->GetState(level.ticks()).value_or(GuestTimerState::red));
    const bool like = level.levelMeta->likesEnabled() && timerState == GuestTimerState::green;
    // The price does not depend on the timer state: green with likes enabled gives these coins and
    // 1 like, red gives the same coins and no like.
    const int32_t coins = level.cs->GetCoinsForUpgrade(Model::Director::Upgrades::UpgradeId::rpShow);
    level.values.Add(0, 0, coins, like ? 1 : 0, 0, 0, 0);
    // Set before the first co_await: Step then no longer fails this request, and a second call
    // returns at the check above, so the show is paid for once.
    state = ShowState::starting;
    if (obj) {
        // The indicators take their positions from the order's places in the view, so they start
        // before ClearZidudiOrder.
        level.indicators.MaybeLikeFlyIndicator(&obj->zidudiOrderLikePos(), like);
        level.indicators.MaybeCoinsFlyIndicator(&obj->zidudiOrderCoinsPos(), coins);
        obj->ClearZidudiOrder();
    }
    timer.reset();
    co_await level.zidudi->PlayShowStartAnim();
    if (!self || !level.isPlaying()) co_return;
    state = ShowState::active;
    // The duration counts from the end of the start animation, and it already runs while Zidudi
    // walks off the stage below.
    nextActionTime = level.ticks() + ShowDuration();
    if (obj) {
        obj->SetShowNum(showNum);
        obj->SetWorking(true);
    }
    if (obj && obj->stepOutPoint) {
        const float walk = level.zidudi->SetPath(Queue::PathTo(obj->stepOutPoint->position()));
        co_await GameExtensions::WaitForSecondsTask(level, walk);
    }
    Trigger(LevelTriggerIds::zidudiInteractShow);
}

void ShowCtl::ConfettiAction() {
    if (state != ShowState::waitForZidudi || !timer) return;
    timer = timer->GetResetTimer(game.ticks());
    // The view gets the new timer as well, so that the bubble and the fail tick in RequestTimedOut
    // agree.
    if (obj) obj->ResetZidudiTimer(*timer);
}

void ShowCtl::ApplySecondChance() {
    if (!obj) return;
    obj->SetLoseReasonHighlightElementActive(false);
    // The game over's reset took the bubble of a request that still waits.
    if (state == ShowState::waitForZidudi && timer && !obj->zidudiOrder) obj->CreateZidudiOrder(game, *timer, showNum);
}

void ShowCtl::AutoplayActivate() {
    // Autoplay takes the same path as a visit, so the show earns its coins and like in the same
    // way.
    if (state == ShowState::waitForZidudi) CustomInteract().Forget(Platform::CancelReport::ignore);
}

}  // namespace Model::Game::Entities
