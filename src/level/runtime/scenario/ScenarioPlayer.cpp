/*
 * Drives the running level tick by tick, moving guests from a queue of waiting plans through a
 * list of those still spawning to the list of those in play. Init must come first to store the
 * game and the timer callback; Run then sets the context and scenario, fills the plan queue and
 * starts a loop. The tick steps, the guest counts and the end-of-play checks all read these lists.
 * GameOver stops the loop and empties the guests in play.
 */
#include "level/runtime/scenario/ScenarioPlayer.h"

#include <algorithm>
#include <cmath>

#include "foundation/core/log/Requirements.h"
#include "foundation/events/EventsLevel.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/events/GameEventHandler.h"
#include "foundation/events/GameEvents.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/game/LevelTriggerIds.h"
#include "platform/async/Waits.h"
#include "scene/hotels/HotelObj.h"
#include "platform/time/Time.h"

namespace Model::Game {

using Core::Utils::Requirements;
using namespace Model::GameEvents;

void ScenarioPlayer::Init(Game& level, std::function<void()> increment) {
    game = &level;
    gameTimeIncrement = std::move(increment);
    // This event can arrive while a guest is inside ExecuteTick and shrink the list under
    // TickGuests, so that walk has to look its guest up again.
    GameEventHandler::AddTo<Events::GuestToWandererEvent>(gameObject(), [this](const Events::GuestToWandererEvent& ev) {
        std::erase_if(guests, [&](const LevelGuestPtr& guest) { return guest->Is(ev.guest); });
    });
}

void ScenarioPlayer::Run(std::shared_ptr<const Model::Director::ContextStatic> contextStatic, ScenarioPtr plan,
                         bool autoPlay, const AutoplayLoop& autoplayLoop) {
    Requirements::RequireNotNull(contextStatic, "contextStatic is null");
    Requirements::RequireNotNull(plan, "scenario is null");
    cs_ = std::move(contextStatic);
    scenario_ = std::move(plan);
    InitScenario();
    if (autoPlay && autoplayLoop) {
        autoplayLoop(*this).Forget(Platform::CancelReport::ignore);
    } else {
        if (autoPlay) game->LogWarn("Autoplay is not installed; the level runs without it");
        RunTicks().Forget(Platform::CancelReport::ignore);
    }
}

void ScenarioPlayer::InitScenario() {
    tickDuration_ = 1.0f / static_cast<float>(cs_->timings().ticksPerSecond());
    guestPlans.assign(scenario_->guestPlans.begin(), scenario_->guestPlans.end());
    guests.clear();
    guestsSpawned_ = 0;
}

Platform::Task<void> ScenarioPlayer::RunTicks() {
    const Platform::CancellationToken token = RoutineToken();
    // Time left until the next tick; it may go below zero, and the overshoot is carried over. With
    // 0.1 s ticks, a 0.25 s frame takes 0.1 to -0.15, adding a tick gives -0.05, so a second tick
    // follows without waiting and leaves 0.05.
    float nextTickTime = tickDuration_;
    // A gameOver state alone does not end the loop while guests are in play, and at tick 0 it goes
    // on whatever the state.
    while (game->ticks() == 0 || !guests.empty() || game->state() != GameState::gameOver) {
        CommonOneTickAction();
        while (nextTickTime > 0) {
            co_await Platform::NextFrame(token);
            if (!game->pause()) nextTickTime -= Platform::Time::deltaTime();
        }
        nextTickTime += tickDuration_;
        gameTimeIncrement();
    }
    game->Log("Main loop stopped");
}

void ScenarioPlayer::CommonOneTickAction() {
    // The order lets a guest whose plan falls due spawn and get its first ExecuteTick within the
    // same tick.
    TakeDuePlans();
    SpawnReadyGuests();
    TickGuests();
}

void ScenarioPlayer::TakeDuePlans() {
    // The test is for equality, so the queue must be in spawnTime order: a front plan with a
    // passed time would never match and would hold back all plans behind it.
    while (!guestPlans.empty() && guestPlans.front()->spawnTime == game->ticks()) {
        GuestPlanPtr plan = guestPlans.front();
        guestPlans.pop_front();
        spawningGuests.push_back(game->guestFactory(*game, std::move(plan)));
    }
}

void ScenarioPlayer::SpawnReadyGuests() {
    for (size_t i = 0; i < spawningGuests.size();) {
        LevelGuestPtr guest = spawningGuests[i];
        // A guest that cannot appear yet keeps its place but does not hold up those behind it.
        // After an erase i stays, because the next guest has moved into it.
        if (!guest->CanSpawn()) {
            ++i;
            continue;
        }
        spawningGuests.erase(spawningGuests.begin() + static_cast<std::ptrdiff_t>(i));
        guest->Spawn();
        guests.push_back(guest);
        // Lists and count are updated before the events fire, so handlers that ask guestsToSpawn
        // see this guest as spawned.
        ++guestsSpawned_;
        Model::GameEvents::GameEvents<Events::GuestSpawnedEvent>::Fire(Events::GuestSpawnedEvent());
        Events::TutorialTriggerEvent::Fire(LevelTriggerIds::guestSpawned);
    }
}

// The walk works on the current list at each step: a tick may end the level (and
// empty the list) or turn another guest into a wandering one.
void ScenarioPlayer::TickGuests() {
    for (size_t i = 0; i < guests.size();) {
        // This copy of the pointer keeps the guest alive if its own tick takes it off the list.
        LevelGuestPtr guest = guests[i];
        const bool keep = guest->ExecuteTick();
        // Mostly the guest is still where it was: the search is for a list its tick changed.
        auto at = i < guests.size() && guests[i] == guest ? guests.begin() + static_cast<std::ptrdiff_t>(i)
                                                          : std::find(guests.begin(), guests.end(), guest);
        if (at == guests.end()) continue;  // already gone: the next guest moved to i
        if (keep) {
            // Counted from where the guest is now: if it was at 3 and an earlier guest left during
            // its tick, it is at 2 and the walk goes on at 3.
            i = static_cast<size_t>(at - guests.begin()) + 1;
        } else {
            i = static_cast<size_t>(at - guests.begin());
            guests.erase(at);
        }
    }
}

void ScenarioPlayer::AddGuests(const std::vector<GuestPlanPtr>& plans) {
    guestPlans.insert(guestPlans.end(), plans.begin(), plans.end());
}

void ScenarioPlayer::ReplaceScenario(ScenarioPtr value) {
    // The new plans go behind those still waiting; the queue, the guests and the spawned count are
    // not reset.
    scenario_ = std::move(value);
    AddGuests(scenario_->guestPlans);
}

int32_t ScenarioPlayer::guestsToSpawn() const {
    const int32_t levelGuests = game->levelMeta ? game->levelMeta->guests() : 0;
    // The max matters once appended plans have spawned extra guests: with 5 level guests and 7
    // spawned, -2 would cancel out two plans still waiting.
    return std::max(0, levelGuests - guestsSpawned_) + static_cast<int32_t>(guestPlans.size()) +
           static_cast<int32_t>(spawningGuests.size());
}

bool ScenarioPlayer::EveryGuest(bool sideGuestsFinished) const {
    // Guests still to come rule out a finish, even if all those in play are done. With none to
    // come and none in play the answer is true.
    if (guestsToSpawn() > 0) return false;
    return std::all_of(guests.begin(), guests.end(), [&](const LevelGuestPtr& guest) {
        return guest->isLeavingOrPlanFinishedState() || (sideGuestsFinished && guest->isSideGuest());
    });
}

bool ScenarioPlayer::IsLastGuestCheckedOutAndNoMoreOrders() const { return EveryGuest(false); }

bool ScenarioPlayer::IsLastRoomGuestCheckedOut() const { return EveryGuest(true); }

int32_t ScenarioPlayer::SecondsToTicks(float seconds) const {
    const int32_t perSecond = cs_ ? cs_->timings().ticksPerSecond() : 10;
    // Rounded up to a whole tick; the tolerance keeps 0.3 s at 3 ticks despite float error.
    return static_cast<int32_t>(std::ceil(seconds * static_cast<float>(perSecond) - 1e-4f));
}

void ScenarioPlayer::GameOver() {
    StopAllRoutines();
    if (game && game->hotel) {
        // Iterates over a copy, because the handler set in Init erases from guests when a guest
        // turns into a wandering one.
        const std::vector<LevelGuestPtr> leaving = guests;
        for (const LevelGuestPtr& guest : leaving) guest->DestroyAndMakeWanderingGuest();
    }
    guests.clear();
}

}  // namespace Model::Game
