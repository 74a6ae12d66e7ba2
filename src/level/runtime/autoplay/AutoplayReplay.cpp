/*
 * Plays a level by replaying a planned history of acts against the running game. When an act's
 * tick has come, Replay() breaks it into closures that Delay() stores with a countdown in ticks.
 * Otherwise Run() plays one tick: BeginTick() asks for Zidudi's work, the loop waits frames until
 * the tick's time is used up, and EndTick() runs the closures that are due. These append steps to
 * Zev's queue or check guests in, and go back through Delay() when the game is not ready for them.
 */
#include "level/runtime/autoplay/AutoplayReplay.h"

#include <fmt/format.h>

#include "level/planning/actions/CheckInAction.h"
#include "level/planning/actions/DoubleCheckInAction.h"
#include "level/planning/actions/DoubleOrderAction.h"
#include "level/planning/actions/DropGarbageAction.h"
#include "level/planning/actions/OrderAction.h"
#include "level/planning/actions/RefillAction.h"
#include "level/planning/model/Act.h"
#include "level/runtime/autoplay/Autoplay.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/guests/GuestQueue.h"
#include "level/runtime/guests/Guests.h"
#include "level/runtime/guests/states/GuestLeaveStates.h"
#include "level/runtime/guests/states/GuestStayStates.h"
#include "level/runtime/guests/states/PhotoAreaStates.h"
#include "level/runtime/guests/states/SouvenirStates.h"
#include "level/runtime/heroes/CharQueue.h"
#include "level/runtime/heroes/ZevSteps.h"
#include "level/runtime/rooms/CheckinableCtl.h"
#include "level/runtime/scenario/ScenarioPlayer.h"
#include "level/runtime/stations/AutoplayStation.h"
#include "level/runtime/stations/EntityCtl.h"
#include "platform/async/Waits.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace Model::Game {

using namespace Model::Director::Actions;
using Model::Director::EntityId;
using Model::Director::QueueOrderType;
using Model::Director::Scenario::GuestSpecialOrder;

namespace {
constexpr int32_t maxDelayedSteps = 1000;

// Returns the first queue that serves the order type, or null when the level has none.
GuestQueue* FindQueue(const Game& game, QueueOrderType type) {
    for (const auto& queue : game.guests.queues) {
        if (queue->HasOrderType(type)) return queue.get();
    }
    return nullptr;
}

template <class State>
Guest::GuestCtl* FirstGuestIn(const Game& game, QueueOrderType type) {
    GuestQueue* queue = FindQueue(game, type);
    if (!queue) return nullptr;
    return queue->GetFirstGuest([](const Guest::GuestState& state) { return Guest::Is<State>(&state); });
}
}  // namespace

// The player's game object must carry a Game component, as the result is dereferenced at once.
AutoplayReplay::AutoplayReplay(ScenarioPlayer& player) : player(player), game(*player.gameObject().GetComponent<Game>()) {}

Platform::Task<void> AutoplayReplay::Loop(ScenarioPlayer& player) {
    // The replay lives in this coroutine's frame until Run() ends, which keeps it valid for the
    // delayed closures that capture its this pointer.
    AutoplayReplay replay(player);
    co_await replay.Run();
}

Platform::Task<void> AutoplayReplay::Run() {
    // The history of the plan the level started with, even when the plan is replaced.
    const auto scenario = player.scenario();
    // Refers into the scenario, so the local copy above has to stay for the whole loop.
    const auto& actions = scenario->actions;
    delayedActions.clear();
    nextTickTime = player.tickDuration();
    // Each act at its tick; then ticks until every guest is gone and the level is over.
    // A tick runs in this loop rather than as a task of its own: no frame and no
    // continuation are made for each of the level's ticks.
    size_t next = 0;
    while (true) {
        if (next < actions.size()) {
            // Acts whose time has come are replayed one after another before the next tick starts:
            // with acts at 5, 5 and 7, both of the first two go at tick 5. The comparison is >= so
            // that an act whose time has already passed is still replayed.
            if (game.ticks() >= actions[next].time) {
                Replay(actions[next++]);
                continue;
            }
        } else if (player.Guests().empty() && delayedActions.empty() && game.state() == GameState::gameOver) {
            break;
        }
        const Platform::CancellationToken token = player.RoutineToken();
        BeginTick();
        // The remainder is carried over rather than reset. With ticks of 0.5 s, a frame of 1.2 s
        // leaves -0.7; EndTick() adds 0.5, giving -0.2, so the next tick ends without waiting for
        // a frame and leaves 0.3 for the one after.
        while (nextTickTime > 0) {
            co_await Platform::NextFrame(token);
            // Frames still pass during a pause, but they take nothing off the tick.
            if (!game.pause()) nextTickTime -= Platform::Time::deltaTime();
        }
        EndTick();
    }
    game.Log("Autoplay loop stopped");
}

void AutoplayReplay::BeginTick() {
    player.CommonOneTickAction();
    if (game.isPlaying()) PerTickChecks();
}

void AutoplayReplay::EndTick() {
    nextTickTime += player.tickDuration();
    // Runs before the timer callback, so a closure with no wait left belongs to the tick in which
    // its act was replayed.
    ExecuteDelayedActions();
    game.time.OnGameTimerIncrement();
}

void AutoplayReplay::PerTickChecks() {
    if (auto* guest = FirstGuestIn<Guest::ReceptionCheckOutState>(game, QueueOrderType::checkOut)) {
        game.autoplay.AutoPlayMaybeCheckOutGuest(*guest);
    }
    // The guests of the service points wait at their head for Zidudi: at the taxi
    // stand (its state known by its name until it has its route), the photo area and
    // the souvenir rack.
    const auto& info = game.cs->entityInfo();
    // The queue type is optional: a level without such a service point has no value here and
    // nobody waits.
    const auto waits = [&](const std::optional<QueueOrderType>& type, auto isWaiting) {
        GuestQueue* queue = type ? FindQueue(game, *type) : nullptr;
        return queue && queue->GetFirstGuest(isWaiting) != nullptr;
    };
    const auto atTaxiStand = [](const Guest::GuestState& state) { return state.name() == "AtTaxiStandState"; };
    const auto atPhotoArea = [](const Guest::GuestState& state) { return Guest::Is<Guest::AtPhotoAreaState>(&state); };
    const auto atSouvenirRack = [](const Guest::GuestState& state) {
        return Guest::Is<Guest::AtSouvenirRackCheckInState>(&state);
    };
    if (waits(info.taxiQueueOrderType, atTaxiStand)) game.autoplay.AutoPlayMaybeCallTaxi();
    if (waits(info.photoAreaQueueOrderType, atPhotoArea)) game.autoplay.AutoPlayMaybeTakePhoto();
    for (EntityId id : {EntityId::bcFireplace, EntityId::rpShow}) {
        // The cast gives null both for an entity the level lacks and for one that is not an
        // autoplay station, so either is skipped.
        if (auto* station = dynamic_cast<Entities::AutoplayStation*>(game.FindEntity(id))) station->AutoplayActivate();
    }
    if (waits(info.souvenirQueueOrderType, atSouvenirRack)) game.autoplay.AutoPlayMaybeGiveSouvenirCheckIn();
    for (EntityId id : {EntityId::nlSleepCapsuleButton, EntityId::mbSnackTable}) {
        if (auto* station = dynamic_cast<Entities::AutoplayStation*>(game.FindEntity(id))) station->AutoplayActivate();
    }
}

// A wait of 0 runs at the next pass of ExecuteDelayedActions(), a wait of 2 at the third. An
// action added from within a pass goes to the back and is still reached by that pass: with 0 it
// runs in it, with 1 it is counted down to 0 and runs on the next tick.
void AutoplayReplay::Delay(int32_t wait, std::function<void()> action) {
    delayedActions.push_back({wait, std::move(action)});
}

void AutoplayReplay::ExecuteDelayedActions() {
    size_t i = 0;
    // Running an action and counting one down each use a step. The cap ends a pass in which
    // actions keep adding others with no wait.
    for (int32_t steps = 0; i < delayedActions.size(); ++steps) {
        if (steps >= maxDelayedSteps) {
            game.LogError("Infinite loop at ExecuteDelayedActions (need debug here)");
            return;
        }
        if (delayedActions[i].wait < 1) {
            std::function<void()> action = std::move(delayedActions[i].action);
            // The action is taken out before it is called, since it may call Delay() and grow the
            // deque. The index stays put because the erase moves the following entry into its
            // place.
            delayedActions.erase(delayedActions.begin() + static_cast<std::ptrdiff_t>(i));
            action();
        } else {
            --delayedActions[i].wait;
            ++i;
        }
    }
}

// The replayed steps keep to the plan's moments, but Zev lags behind the ideal
// player by a few ticks now and then; a step that finds his queue full waits for
// room instead of being lost with the rest of its action.
void AutoplayReplay::AppendZevSteps(std::vector<std::shared_ptr<Queue::CharQueueStep>> steps) {
    size_t appended = 0;
    while (appended < steps.size() && game.zevQueue->Enqueue(steps[appended])) ++appended;
    if (appended == steps.size() || !game.isPlaying()) return;
    steps.erase(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(appended));
    Delay(1, [this, rest = std::move(steps)] { AppendZevSteps(rest); });
}

void AutoplayReplay::AppendZevStation(EntityId entityId) {
    AppendZevSteps({std::make_shared<Queue::ZevEntityStep>(entityId, true)});
}

void AutoplayReplay::AppendClean(int32_t placeId) {
    AppendZevSteps({std::make_shared<Queue::CheckinableCleanStep>(placeId, true)});
}

void AutoplayReplay::PlanZevActions(const std::optional<RunToEntityAndInteractChain>& chain) {
    if (!chain) return;
    // Each offset counts from the act's replay, not from the previous step: offsets 0 and 4 become
    // two separate entries with waits 0 and 4.
    for (const auto& [offset, entityId] : chain->zevActions) {
        const EntityId id = entityId;
        Delay(offset, [this, id] { AppendZevStation(id); });
    }
}

bool AutoplayReplay::CanCheckIn(int32_t guestId, int32_t placeId) const {
    Rooms::CheckinableCtl* place = game.FindCheckinable(placeId);
    if (!place || !place->isClean()) return false;
    Guest::GuestCtl* guest = FirstGuestIn<Guest::ReceptionCheckInState>(game, QueueOrderType::checkIn);
    // AutoPlayCheckInGuest() takes whichever guest is first at the reception, so the id has to be
    // compared here; otherwise another guest could get the place planned for this one.
    return guest && guest->id() == guestId;
}

void AutoplayReplay::TryCheckIn(int32_t guestId, int32_t placeId) {
    if (CanCheckIn(guestId, placeId)) {
        game.autoplay.AutoPlayCheckInGuest(placeId);
        return;
    }
    // Tries again on the next tick, for instance while the place is still being cleaned.
    Delay(1, [this, guestId, placeId] { TryCheckIn(guestId, placeId); });
}

// Checks in whichever pair is ready first, trying pair 1 before pair 2, and leaves the other to
// TryCheckIn(). The wait of 0 gives the second guest a try in the same pass; after that it is
// retried tick by tick. If neither is ready, both wait one tick.
void AutoplayReplay::TryDoubleCheckIn(int32_t guestId1, int32_t placeId1, int32_t guestId2, int32_t placeId2) {
    if (CanCheckIn(guestId1, placeId1)) {
        game.autoplay.AutoPlayCheckInGuest(placeId1);
        Delay(0, [this, guestId2, placeId2] { TryCheckIn(guestId2, placeId2); });
    } else if (CanCheckIn(guestId2, placeId2)) {
        game.autoplay.AutoPlayCheckInGuest(placeId2);
        Delay(0, [this, guestId1, placeId1] { TryCheckIn(guestId1, placeId1); });
    } else {
        Delay(1, [=, this] { TryDoubleCheckIn(guestId1, placeId1, guestId2, placeId2); });
    }
}

void AutoplayReplay::Replay(const Model::Director::Scenario::HistoryAction& history) {
    // An entry holding the left alternative carries no act, so there is nothing to replay.
    if (history.act.IsLeft()) return;
    const Model::Director::ActPtr& act = history.act.GetRight();
    game.Log(fmt::format("Executing {0}: {1}", game.ticks(), act->ToString()));
    if (const auto* checkIn = dynamic_cast<const CheckInAction*>(act.get())) {
        const int32_t placeId = checkIn->placeId;
        const int32_t guestId = checkIn->guestId;
        // Without these preparations just the check-in is scheduled. With them, the waits run side
        // by side from the current tick: cleanRoomStart 3 and checkInStart 8 queue the cleaning
        // five ticks before the first check-in attempt.
        if (checkIn->actions) {
            PlanZevActions(checkIn->actions->grabCleanerActions);
            if (checkIn->placeWasDirty) {
                Delay(checkIn->actions->cleanRoomStart, [this, placeId] { AppendClean(placeId); });
            }
            if (checkIn->actions->valetStart) {
                Delay(*checkIn->actions->valetStart, [this] { AppendZevStation(EntityId::rpParking); });
            }
        }
        Delay(checkIn->checkInStart, [this, guestId, placeId] { TryCheckIn(guestId, placeId); });
    } else if (const auto* both = dynamic_cast<const DoubleCheckInAction*>(act.get())) {
        const int32_t p1 = both->placeId1, p2 = both->placeId2, g1 = both->guestId1, g2 = both->guestId2;
        if (both->actions) {
            PlanZevActions(both->actions->grabCleanerActions);
            const bool dirty1 = both->place1WasDirty, dirty2 = both->place2WasDirty;
            if (dirty1 || dirty2) {
                const bool first1 = both->actions->clean1First;
                Delay(both->actions->cleanRoomStart, [this, dirty1, dirty2, first1, p1, p2] {
                    if (dirty1 && dirty2) {
                        // Both cleanings go in as one batch, so the planned order holds even if
                        // Zev's queue has room for just one of them.
                        AppendZevSteps({std::make_shared<Queue::CheckinableCleanStep>(first1 ? p1 : p2, true),
                                        std::make_shared<Queue::CheckinableCleanStep>(first1 ? p2 : p1, true)});
                    } else {
                        // Exactly one place is dirty here, so if it is not the first it is the
                        // second.
                        AppendClean(dirty1 ? p1 : p2);
                    }
                });
            }
            if (both->actions->valetStart) {
                // Two parking steps are needed only when both guests ordered valet parking;
                // otherwise one is enough.
                const bool twoCars = both->specialOrder1 == GuestSpecialOrder::valetParking &&
                                     both->specialOrder2 == GuestSpecialOrder::valetParking;
                Delay(*both->actions->valetStart, [this, twoCars] {
                    std::vector<std::shared_ptr<Queue::CharQueueStep>> steps{
                        std::make_shared<Queue::ZevEntityStep>(EntityId::rpParking, true)};
                    if (twoCars) steps.push_back(std::make_shared<Queue::ZevEntityStep>(EntityId::rpParking, true));
                    AppendZevSteps(std::move(steps));
                });
            }
        }
        // Both guests are tried from the first one's start, and TryDoubleCheckIn() settles which
        // goes first.
        Delay(both->checkInStart1, [=, this] { TryDoubleCheckIn(g1, p1, g2, p2); });
    } else if (const auto* orders = dynamic_cast<const DoubleOrderAction*>(act.get())) {
        PlanZevActions(orders->makeItemActions);
        const auto i1 = orders->itemId1, i2 = orders->itemId2;
        const int32_t p1 = orders->placeId1, p2 = orders->placeId2;
        const bool first1 = orders->deliver1First;
        Delay(orders->deliveryStart, [=, this] {
            std::shared_ptr<Queue::CharQueueStep> step1 = std::make_shared<Queue::OrderDeliveryStep>(p1, i1);
            std::shared_ptr<Queue::CharQueueStep> step2 = std::make_shared<Queue::OrderDeliveryStep>(p2, i2);
            // Delivered as one batch for the same reason as the double cleaning: a full queue must
            // not swap the two orders.
            AppendZevSteps({first1 ? step1 : step2, first1 ? step2 : step1});
        });
    } else if (const auto* garbage = dynamic_cast<const DropGarbageAction*>(act.get())) {
        // Recycling garbage, like a refill, consists of Zev's runs alone, with no delivery or
        // check-in to schedule after them.
        PlanZevActions(garbage->garbageRecycleActions);
    } else if (const auto* order = dynamic_cast<const OrderAction*>(act.get())) {
        PlanZevActions(order->makeItemActions);
        const auto item = order->itemId;
        const int32_t placeId = order->placeId;
        Delay(order->deliveryStart, [this, placeId, item] {
            AppendZevSteps({std::make_shared<Queue::OrderDeliveryStep>(placeId, item)});
        });
    } else if (const auto* refill = dynamic_cast<const RefillAction*>(act.get())) {
        PlanZevActions(refill->refillActions);
    }
}

}  // namespace Model::Game
