/*
 * Follows a room through its cycle: clean, occupied, guestOrder and back to occupied for each
 * order, then dirty and clean again. Transitions check the state and build a new room, passing on
 * the fields that still matter and leaving the rest empty. The check-out tick is set when the
 * guest has no order left, either on moving in or after a delivery. Times come from the context's
 * clock and timings.
 */
#include "level/planning/actions/RoomImpl.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "foundation/core/log/Errors.h"
#include "level/planning/actions/PlaceRules.h"
#include "level/planning/model/context/ContextStatic.h"
#include "level/planning/model/context/MutableContext.h"
#include "level/planning/model/guests/Guest.h"
#include "level/planning/model/guests/OrderImpl.h"
#include "level/planning/model/timings/Timings.h"

namespace Model::Director {

RoomImpl::RoomImpl(int32_t id, MutableContext& ctx, RoomState roomState, GuestPtr guest, OrderPtr order,
                   std::optional<int32_t> luggageDropTime, std::optional<int32_t> occupiedTime,
                   std::optional<int32_t> lastOrderCompleteTime, std::optional<int32_t> checkOutTime)
    : id_(id),
      ctx_(&ctx),
      roomState_(roomState),
      guest_(std::move(guest)),
      order_(std::move(order)),
      luggageDropTime_(luggageDropTime),
      occupiedTime_(occupiedTime),
      lastOrderCompleteTime_(lastOrderCompleteTime),
      checkOutTime_(checkOutTime) {}

// The guest and order are shared by pointer. Just the context changes, which matters because
// cooldowns and new timers read its clock.
RoomImpl::RoomImpl(MutableContext& ctx, const Room& other)
    : RoomImpl(other.id(), ctx, other.roomState(), other.guest(), other.order(), other.luggageDropTime(),
               other.occupiedTime(), other.lastOrderCompleteTime(), other.checkOutTime()) {}

// The state must match exactly; target is used for the error text alone.
void RoomImpl::RequireState(RoomState state, const char* target) const {
    if (roomState_ != state) {
        throw Core::Utils::InvalidOperationError(
            fmt::format("Cannot set to {0} room while in {1} state", target, ToString(roomState_)));
    }
}

std::optional<int32_t> RoomImpl::newOrderEarliestTime() const {
    if (roomState_ != RoomState::occupied) return std::nullopt;
    const Timings& timings = ctx_->stat().timings();
    if (lastOrderCompleteTime_) {
        // Luggage can be delivered before the guest arrives, so the later tick counts: delivered
        // at 50, arriving at 60 with a cooldown of 8 gives 68, not 58. A completed order without
        // an occupied tick throws here.
        return std::max(*lastOrderCompleteTime_, occupiedTime_.value()) + timings.cooldownAfterOrder();
    }
    // Luggage may be asked for once it is on the rack, even before the guest
    // reaches the room.
    if (luggageDropTime_) return luggageDropTime_;
    if (occupiedTime_) return *occupiedTime_ + timings.cooldownAfterOccupied();
    return std::nullopt;
}

// None while an order is open, and 0 once the wait is over, which is what canGuestOrderNow tests
// for.
std::optional<int32_t> RoomImpl::cooldownBeforeNewOrder() const {
    return PlaceRules::CooldownBeforeNewOrder(newOrderEarliestTime(), ctx_->time());
}

bool RoomImpl::canGuestOrderNow() const { return PlaceRules::CanGuestOrderNow(cooldownBeforeNewOrder()); }

PlacePtr RoomImpl::WithClean() const {
    RequireState(RoomState::dirty, "clean");
    // The defaults clear the guest, the order and the ticks, so nothing of the last stay reaches
    // the next guest.
    return std::make_shared<const RoomImpl>(id_, *ctx_, RoomState::clean);
}

PlacePtr RoomImpl::WithCheckingInAndOccupied(const GuestPtr& guest, int32_t occupiedTime,
                                             std::optional<int32_t> luggageDropTime) const {
    RequireState(RoomState::clean, "occupied");
    if (!guest) throw Core::Utils::NullReferenceError("Guest is null in room");
    // A guest who orders nothing only stays the night.
    std::optional<int32_t> checkOutTime;
    // Counted from the arrival passed in, not from the current tick: arriving at 40 with a sleep
    // of 30 gives a check-out at 70. A guest with orders gets none yet.
    if (!guest->nextOrderItemId()) checkOutTime = occupiedTime + ctx_->stat().timings().guestSleepTime();
    return std::make_shared<const RoomImpl>(id_, *ctx_, RoomState::occupied, guest, nullptr, luggageDropTime,
                                            occupiedTime, std::nullopt, checkOutTime);
}

PlacePtr RoomImpl::WithGuestOrderState(bool unwanted) const {
    RequireState(RoomState::occupied, "guestOrder");
    if (!guest_) throw Core::Utils::InvalidOperationError("Guest is null in room");
    const std::optional<ItemId> item = guest_->nextOrderItemId();
    if (!item) throw Core::Utils::InvalidOperationError("Guest has no orders");
    const ContextStatic& stat = ctx_->stat();
    // How long the guest waits depends on the room's color, and the wait starts at the current
    // tick.
    const GuestTimer timer(ctx_->time(), stat.timings().RoomOrder(stat.GetRoomColor(id_)));
    // The drop time and check-out tick are cleared, while the occupied tick and last delivery are
    // kept for the next cooldown.
    return std::make_shared<const RoomImpl>(id_, *ctx_, RoomState::guestOrder, guest_->WithNextOrderUsed(),
                                            std::make_shared<const OrderImpl>(*item, timer, unwanted), std::nullopt,
                                            occupiedTime_, lastOrderCompleteTime_, std::nullopt);
}

PlacePtr RoomImpl::WithOccupiedAfterOrder() const {
    RequireState(RoomState::guestOrder, "occupied");
    const int32_t now = ctx_->time();
    const Timings& timings = ctx_->stat().timings();
    std::optional<int32_t> checkOutTime;
    // The delivered order was already used up when it was opened, so this asks about the one after
    // it. If there is one, the room gets no check-out tick.
    if (guest_ && !guest_->nextOrderItemId()) {
        // A guest whose last wish was its luggage still sleeps the night.
        const bool luggage = order_ && ItemIdExtension::IsGuestBag(order_->itemId());
        // Delivered at 200 with a sleep of 30 and a check-out delay of 5, luggage gives 230 and
        // another last item 205.
        checkOutTime = now + (luggage ? timings.guestSleepTime() : timings.checkOutAfterLastOrderTime());
    }
    return std::make_shared<const RoomImpl>(id_, *ctx_, RoomState::occupied, guest_, nullptr, std::nullopt,
                                            occupiedTime_, now, checkOutTime);
}

PlacePtr RoomImpl::WithDirty() const {
    // An open order blocks this. The check-out tick is not compared with the clock, so the caller
    // must choose the moment.
    RequireState(RoomState::occupied, "dirty");
    return WithDirtyNoCheck();
}

// Works from any state and drops the guest, an open order and the ticks.
PlacePtr RoomImpl::WithDirtyNoCheck() const { return std::make_shared<const RoomImpl>(id_, *ctx_, RoomState::dirty); }

PlacePtr RoomImpl::Clone(MutableContext& ctx) const { return std::make_shared<const RoomImpl>(ctx, *this); }

std::string RoomImpl::GetStateString() const {
    using PlaceRules::TickText;
    switch (roomState_) {
        case RoomState::guestOrder:
            return fmt::format("{0}/{1}/ot:{2}/lot:{3}", ToString(roomState_), order_ ? order_->ToString() : "",
                               TickText(occupiedTime_), TickText(lastOrderCompleteTime_));
        // A guest without orders who arrives at 40 and leaves at 70 reads
        // "occupied/ot:40/lot:/cot:70". The luggage drop time is not part of the text.
        case RoomState::occupied:
            return fmt::format("{0}/ot:{1}/lot:{2}/cot:{3}", ToString(roomState_), TickText(occupiedTime_),
                               TickText(lastOrderCompleteTime_), TickText(checkOutTime_));
        default: return ToString(roomState_);
    }
}

}  // namespace Model::Director
