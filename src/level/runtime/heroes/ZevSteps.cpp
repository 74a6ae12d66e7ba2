/*
 * Carries out Zev's steps at a station, at a guest's place and at a place to clean. Execute first
 * walks him to the target, then takes the step off the queue, and looks at the state of the place
 * after that, since it can change during the walk. Success changes the station, guest or place,
 * his hands and the level's values; refusal shows a cloud or attention circles, or just plays the
 * can't-do reaction. Steps made for the plan's replay also wait for a state that lags behind the
 * plan.
 */
#include "level/runtime/heroes/ZevSteps.h"

#include <fmt/format.h>

#include "foundation/core/log/Errors.h"
#include "foundation/events/EventsTutorial.h"
#include "level/planning/model/Entity.h"
#include "level/planning/model/timings/Timings.h"
#include "level/runtime/game/Extensions.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/game/LevelTriggerIds.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/guests/Guests.h"
#include "level/runtime/heroes/ZevCtl.h"
#include "level/runtime/rooms/CheckinableCtl.h"
#include "level/runtime/rooms/OrderPlaceCtl.h"
#include "level/runtime/rooms/RoomCtl.h"
#include "level/runtime/stations/EntityCtl.h"
#include "scene/audio/Sounds.h"
#include "scene/hotels/HotelObj.h"

namespace Model::Game::Queue {

using Entities::EntityPreInteractResult;
using Model::Director::GuestTimerState;
using Model::Director::ItemId;
using Core::Managers::Audio::Sounds;
using World::Hotel::Characters::SomethingMakingType;

Platform::Vector3 PlaceTargetPos(Game& game, int32_t placeId) { return game.cs->GetPlaceGuestPos(placeId); }

Platform::Vector3 ZevEntityStep::TargetPos(Game& game) const { return game.cs->GetEntity(entityId)->pos(); }

std::optional<Platform::Vector3> ZevEntityStep::CheckPos(Game& game) const { return game.cs->GetEntity(entityId)->checkPos(); }

// Asks the station through PreInteract what would happen, then acts on the answer. Only ok and
// custom reach PostInteract at the end; the other known answers play their refusal and return, and
// an unknown one throws.
Platform::Task<void> ZevEntityStep::Execute(Game& game, CharQueueStepContext context) {
    ZevCtl& zev = *game.zev;
    co_await GameExtensions::WaitForSecondsTask(game, zev.SetPath(PathTo(TargetPos(game))), context.token);
    context.removeThisStep();
    // The level may have ended during the walk. The step is already off the queue here, so
    // returning leaves nothing behind in it.
    if (!game.isPlaying()) co_return;
    Entities::EntityCtl& entity = game.GetEntity(entityId);
    EntityPreInteractResult r = entity.PreInteract();
    if (autoplayWait) {
        // The three waits run in this order and ask PreInteract again after waiting, so one can
        // lead into the next: an item that gets produced may then turn out to have no guest.
        if (r == EntityPreInteractResult::notProducedYet) {
            co_await GameExtensions::WaitForSecondsTask(game, entity.waitForItemGenerated(), context.token);
            r = entity.PreInteract();
        }
        // No tick limit here, unlike the wait for a bag below: the loop goes on until PreInteract
        // gives another answer.
        while (r == EntityPreInteractResult::noGuest) {
            co_await GameExtensions::WaitForTicksTask(game, 1, context.token);
            r = entity.PreInteract();
        }
        // A bag the plan has on the luggage rack may still be on its way there.
        const Model::Director::Timings& timings = game.cs->timings();
        // The limit is counted in level ticks: at 10 ticks per second, 3 seconds give 30 tries. If
        // the rack is still empty after them, r stays empty and the switch refuses.
        for (int32_t waited = 0; r == EntityPreInteractResult::empty &&
                                 waited < static_cast<int32_t>(replayWaitSeconds) * timings.ticksPerSecond();
             ++waited) {
            co_await GameExtensions::WaitForTicksTask(game, 1, context.token);
            r = entity.PreInteract();
        }
    }
    switch (r) {
        case EntityPreInteractResult::ok: {
            const float t = entity.interactTime();
            // A station with an interact time of 0 goes straight to PostInteract, with no
            // animation or sound.
            if (t > 0) {
                zev.SetSomethingMakingAnim(t, SomethingMakingType::action);
                Sounds::PlayCookingSounds();
                co_await GameExtensions::WaitForSecondsTask(game, t, context.token);
                zev.StopSomethingMakingAnim();
                Sounds::StopCookingSounds();
            }
            break;
        }
        case EntityPreInteractResult::custom:
            co_await entity.CustomInteract();
            break;
        case EntityPreInteractResult::busyHands:
            zev.PlayBusyHandsCloud();
            co_await PlayCantDo(game, context.token);
            co_return;
        case EntityPreInteractResult::notProducedYet:
            zev.PlayGearsCloud();
            entity.PlayAttentionCircleOnTimerAnim();
            co_await PlayCantDo(game, context.token);
            co_return;
        case EntityPreInteractResult::noGuest:
        case EntityPreInteractResult::noRoomForItem:
        case EntityPreInteractResult::empty:
            zev.PlayGearsCloud();
            co_await PlayCantDo(game, context.token);
            co_return;
        case EntityPreInteractResult::itemRequired:
            zev.PlayGearsCloud();
            // Points out the stations that produce what this one consumes. The circles are not
            // awaited, so they run alongside the can't-do reaction.
            for (ItemId item : game.cs->GetEntity(entityId)->ConsumesItems()) {
                game.interact.PlayEntitiesAttentionCirclesForItemProduced(item).Forget(Platform::CancelReport::ignore);
            }
            co_await PlayCantDo(game, context.token);
            co_return;
        default:
            throw Core::Utils::ArgumentOutOfRangeError(
                fmt::format("Unknown preInteractResult: {0}", Core::Utils::EnumToString(r)));
    }
    // The interaction itself takes level time, so play is checked a second time before the
    // station's state changes.
    if (game.isPlaying()) entity.PostInteract();
}

Platform::Task<void> OrderDeliveryStep::Fail(Game& game, const CharQueueStepContext& context,
                                             std::optional<ItemId> neededItem) {
    ZevCtl& zev = *game.zev;
    // The replay's item is dropped before the reaction plays, so his hand is already free while he
    // shows the failure.
    if (dropOnFail && zev.Has(*dropOnFail)) zev.DropOrUseItem(*dropOnFail);
    // An order no station of the hotel can make: he shows that he cannot, as for no order.
    if (neededItem && game.interact.CanBeMade(*neededItem)) {
        game.interact.PlayEntitiesAttentionCirclesForItemProduced(*neededItem).Forget(Platform::CancelReport::ignore);
        zev.PlayNeedItemCloudAnim(*neededItem);
    } else {
        zev.PlayGearsCloud();
    }
    co_await PlayCantDo(game, context.token);
}

Platform::Task<void> OrderDeliveryStep::Execute(Game& game, CharQueueStepContext context) {
    ZevCtl& zev = *game.zev;
    const Model::Director::ContextStatic& cs = *game.cs;
    const auto [first, second] = cs.GetPlaceDeliveryPos(placeId);
    const Model::Director::DistanceCalculator& distances = *game.distanceCalculator;
    // Of the place's two delivery points he takes the nearer one; at equal distances the second
    // wins.
    const Platform::Vector3 target =
        distances.Calc(zev.position(), first) < distances.Calc(zev.position(), second) ? first : second;
    co_await GameExtensions::WaitForSecondsTask(game, zev.SetPath(PathTo(target)), context.token);
    context.removeThisStep();

    Rooms::RoomCtl* room = cs.IsRoom(placeId) ? game.FindRoom(placeId) : nullptr;
    // Looked up whenever no room was found. If this is null as well, acceptsNow stays false and
    // the delivery ends as refused.
    OrderPlaceCtl* orderPlace = room ? nullptr : game.FindOrderPlace(placeId);
    // Reads the live state at each call, so the same test serves for the wait and for the decision
    // after it. A room accepts for an order or for luggage, an order place for an order alone.
    const auto acceptsNow = [room, orderPlace] {
        if (room) return room->isGuestOrder() || room->canDeliverLuggage();
        return orderPlace && orderPlace->state() == Model::Director::OrderPlaceState::guestOrder;
    };
    // The plan's replay comes to a guest at the ideal player's moment; a guest that
    // lags a little behind the plan has not ordered yet.
    if (dropOnFail && !acceptsNow()) {
        co_await GameExtensions::WaitForSecondsWhile(game, replayWaitSeconds, [&] { return !acceptsNow(); }, context.token);
    }
    // Read after the wait, because the guest may have come or gone in the meantime.
    Guest::GuestCtl* guest = room ? room->guest() : orderPlace ? orderPlace->guest() : nullptr;
    const bool accepts = acceptsNow();
    if (!accepts || !guest) {
        if (dropOnFail && zev.Has(*dropOnFail)) zev.DropOrUseItem(*dropOnFail);
        co_await PlayCantDo(game, context.token);
        co_return;
    }
    const std::optional<ItemId> luggage = guest->luggageItem();
    // Luggage is tried before the order: if the room still awaits the suitcase and Zev holds it,
    // this visit delivers it, even when he also carries the ordered item.
    if (room && room->canDeliverLuggage() && luggage && zev.Has(*luggage)) {
        const auto& luggageUpgrade = cs.entityInfo().luggageUpgradeId;
        const int32_t coins = luggageUpgrade ? cs.GetCoinsForUpgrade(*luggageUpgrade) : 0;
        room->SetLuggageDelivered();
        // A suitcase never earns a like, and it completes an order only if the room is in its
        // order state. The coins are 0 when the hotel has no luggage upgrade.
        if (room->isGuestOrder()) guest->CompleteOrder(false, coins);
        zev.DropOrUseItem(*luggage);
        game.values.Add(0, 0, coins, 0, 0, 0, 0);
        context.skipAllSameSteps();
        co_return;
    }
    const std::optional<ItemId> order = guest->orderItemId();
    if (order && zev.Has(*order) && guest->hasVisibleTimer()) {
        // A state forced for the whole level comes before the guest's own timer; a timer that
        // gives no state counts as red.
        const GuestTimerState s =
            game.guests.infiniteState.value_or(guest->timer()->GetState(game.ticks()).value_or(GuestTimerState::red));
        const bool like = game.levelMeta->likesEnabled() && s == GuestTimerState::green;
        const int32_t coins = cs.GetCoinsForItem(*order, s);
        const auto& food = cs.foodOrderItems();
        const bool isFood = std::find(food.begin(), food.end(), *order) != food.end();
        guest->CompleteOrder(like, coins);
        zev.DropOrUseItem(*order);
        guest->MaybeFoodServedFlyIndicator(isFood);
        // The third value is coins, the fourth likes, the sixth food served. A green food order
        // worth 20 coins, with likes enabled, adds 20, 1 and 1.
        game.values.Add(0, 0, coins, like ? 1 : 0, 0, isFood ? 1 : 0, 0);
        context.skipAllSameSteps();
        co_return;
    }
    // Names the item to ask for: the suitcase while the room can still take it, otherwise the
    // order. With neither, Fail shows the gears cloud.
    const std::optional<ItemId> needed = room && room->canDeliverLuggage() ? luggage : order;
    co_await Fail(game, context, needed);
}

Platform::Task<void> CheckinableCleanStep::Execute(Game& game, CharQueueStepContext context) {
    ZevCtl& zev = *game.zev;
    const Model::Director::ContextStatic& cs = *game.cs;
    co_await GameExtensions::WaitForSecondsTask(game, zev.SetPath(PathTo(cs.GetPlaceCleaningPos(placeId))), context.token);
    context.removeThisStep();
    Rooms::CheckinableCtl& place = game.GetCheckinable(placeId);
    // The replay waits only while a guest still holds the place, for up to replayWaitSeconds until
    // it turns dirty. A place that is already clean or being cleaned is not waited for.
    if (autoplayWait && (place.isOccupied() || place.isGuestOrder())) {
        co_await GameExtensions::WaitForSecondsWhile(game, replayWaitSeconds, [&place] { return !place.isDirty(); },
                                                     context.token);
    }
    // Nothing to clean, for example because it was done since the step was queued: no reaction and
    // no reward.
    if (!place.isDirty()) {
        context.skipNextSameSteps();
        co_return;
    }
    const ItemId cleaner = cs.cleanerItemId();
    switch (cs.cleanStrategy()) {
        case Model::Director::CleanStrategy::common: {
            if (!zev.Has(cleaner)) {
                game.interact.PlayEntitiesAttentionCirclesForItemProduced(cleaner).Forget(Platform::CancelReport::ignore);
                zev.PlayNeedItemCloudAnim(cleaner);
                co_await PlayCantDo(game, context.token);
                co_return;
            }
            const float t = cs.timings().TicksToSeconds(cs.timings().cleanRoomTime());
            place.SetCleaning();
            zev.SetSomethingMakingAnim(t, SomethingMakingType::bubbles);
            Sounds::PlayCleaningSounds();
            // The cleaner leaves his hand as the work starts, not when it ends.
            zev.DropOrUseItem(cleaner);
            // Ends early if the place leaves its cleaning state by other means. When the time
            // simply runs out the place is still in cleaning, and SetClean below finishes the job.
            co_await GameExtensions::WaitForSecondsWhile(game, t, [&place] { return place.isCleaning(); }, context.token);
            zev.StopSomethingMakingAnim();
            Sounds::StopCleaningSounds();
            // The place became clean without him: he takes the cleaner back and gets no credit for
            // the cleaning.
            if (place.isClean()) {
                zev.GrabItem(cleaner);
                co_await PlayCantDo(game, context.token);
                co_return;
            }
            break;
        }
        // Here the item works the other way round: Zev needs a free hand, picks the item up at the
        // place, and the place is clean at once, with no working time.
        case Model::Director::CleanStrategy::garbageRecycling:
            if (!zev.HasEmptyHand()) {
                zev.PlayBusyHandsCloud();
                co_await PlayCantDo(game, context.token);
                co_return;
            }
            zev.GrabItem(cleaner);
            break;
        default:
            throw Core::Utils::ArgumentOutOfRangeError("cleanStrategy");
    }
    // Both strategies end here. The arguments ask for the clean animation and say that no booster
    // did it; the last value added below counts cleaned places.
    place.SetClean(true, false);
    Model::GameEvents::Events::TutorialTriggerEvent::Fire(LevelTriggerIds::roomCleaned);
    place.MaybePlayCleanedFlyIndicator();
    game.values.Add(0, 0, 0, 0, 0, 0, 1);
    context.skipAllSameSteps();
}

}  // namespace Model::Game::Queue
