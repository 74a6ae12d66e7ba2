/*
 * Models a seat as an immutable value: a transition checks the current state and returns a new
 * place with the same id and context. A guest is seated in a clean place, which then alternates
 * between occupied and guestOrder as orders are opened and delivered. The clock and the timings
 * are read from the context, so answers about cooldowns change as time passes although the place
 * does not. Cleaning and dirtying throw.
 */
#include "level/planning/actions/OrderPlaceImpl.h"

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

OrderPlaceImpl::OrderPlaceImpl(int32_t id, MutableContext& ctx, OrderPlaceState placeState, GuestPtr guest,
                               OrderPtr order, std::optional<int32_t> occupiedTime,
                               std::optional<int32_t> lastOrderCompleteTime)
    : id_(id),
      ctx_(&ctx),
      placeState_(placeState),
      guest_(std::move(guest)),
      order_(std::move(order)),
      occupiedTime_(occupiedTime),
      lastOrderCompleteTime_(lastOrderCompleteTime) {}

// Guest and order pointers are shared with the other place, while the clock and timings come from
// the new context from here on.
OrderPlaceImpl::OrderPlaceImpl(MutableContext& ctx, const OrderPlace& other)
    : OrderPlaceImpl(other.id(), ctx, other.placeState(), other.guest(), other.order(), other.occupiedTime(),
                     other.lastOrderCompleteTime()) {}

// Guards a transition: target is just the word for the error text, and the state must match
// exactly.
void OrderPlaceImpl::RequireState(OrderPlaceState state, const char* target) const {
    if (placeState_ != state) {
        throw Core::Utils::InvalidOperationError(
            fmt::format("Cannot set to {0} place while in {1} state", target, ToString(placeState_)));
    }
}

// The last delivery outranks the moment of sitting down: seated at 10 and served at 50 with a
// cooldown of 8, the guest may order from 58. It looks at ticks alone, so a guest with no orders
// left still gets a tick here, and WithGuestOrderState is what rejects him.
std::optional<int32_t> OrderPlaceImpl::newOrderEarliestTime() const {
    if (placeState_ != OrderPlaceState::occupied) return std::nullopt;
    const Timings& timings = ctx_->stat().timings();
    if (lastOrderCompleteTime_) return *lastOrderCompleteTime_ + timings.cooldownAfterOrder();
    if (occupiedTime_) return *occupiedTime_ + timings.cooldownAfterOccupied();
    return std::nullopt;
}

std::optional<int32_t> OrderPlaceImpl::cooldownBeforeNewOrder() const {
    return PlaceRules::CooldownBeforeNewOrder(newOrderEarliestTime(), ctx_->time());
}

bool OrderPlaceImpl::canGuestOrderNow() const { return PlaceRules::CanGuestOrderNow(cooldownBeforeNewOrder()); }

PlacePtr OrderPlaceImpl::WithClean() const { PlaceRules::Unsupported(); }

PlacePtr OrderPlaceImpl::WithCheckingInAndOccupied(const GuestPtr& guest, int32_t occupiedTime,
                                                   std::optional<int32_t>) const {
    RequireState(OrderPlaceState::clean, "occupied");
    // No completed order yet, so the first cooldown counts from occupiedTime.
    return std::make_shared<const OrderPlaceImpl>(id_, *ctx_, OrderPlaceState::occupied, guest, nullptr,
                                                  occupiedTime, std::nullopt);
}

PlacePtr OrderPlaceImpl::WithGuestOrderState(bool unwanted) const {
    RequireState(OrderPlaceState::occupied, "guestOrder");
    if (!guest_) throw Core::Utils::InvalidOperationError("Guest is null in room");
    const std::optional<ItemId> item = guest_->nextOrderItemId();
    if (!item) throw Core::Utils::InvalidOperationError("Guest has no orders");
    // The order's patience starts at the current tick, so this must be called when the guest
    // orders, not when the delivery is ready.
    const GuestTimer timer(ctx_->time(), ctx_->stat().timings().placeOrder());
    return std::make_shared<const OrderPlaceImpl>(id_, *ctx_, OrderPlaceState::guestOrder,
                                                  guest_->WithNextOrderUsed(),
                                                  std::make_shared<const OrderImpl>(*item, timer, unwanted),
                                                  occupiedTime_, lastOrderCompleteTime_);
}

PlacePtr OrderPlaceImpl::WithOccupiedAfterOrder() const {
    RequireState(OrderPlaceState::guestOrder, "occupied");
    // Completing at the current tick starts the next cooldown. The guest stays even when no order
    // is left.
    return std::make_shared<const OrderPlaceImpl>(id_, *ctx_, OrderPlaceState::occupied, guest_, nullptr,
                                                  occupiedTime_, ctx_->time());
}

PlacePtr OrderPlaceImpl::WithDirty() const { PlaceRules::Unsupported(); }

PlacePtr OrderPlaceImpl::WithDirtyNoCheck() const { PlaceRules::Unsupported(); }

// Needed when a context is copied: a place keeps pointing to the context it was built with.
PlacePtr OrderPlaceImpl::Clone(MutableContext& ctx) const { return std::make_shared<const OrderPlaceImpl>(ctx, *this); }

std::string OrderPlaceImpl::GetStateString() const {
    using PlaceRules::TickText;
    switch (placeState_) {
        case OrderPlaceState::guestOrder:
            return fmt::format("{0}/{1}/ot:{2}/lot:{3}", ToString(placeState_), order_ ? order_->ToString() : "",
                               TickText(occupiedTime_), TickText(lastOrderCompleteTime_));
        // Absent ticks print as nothing: seated at 10 with no order served gives
        // "occupied/ot:10/lot:/cot". The text ends there because this kind has no check-out time.
        case OrderPlaceState::occupied:
            return fmt::format("{0}/ot:{1}/lot:{2}/cot", ToString(placeState_), TickText(occupiedTime_),
                               TickText(lastOrderCompleteTime_));
        default: return ToString(placeState_);
    }
}

}  // namespace Model::Director
