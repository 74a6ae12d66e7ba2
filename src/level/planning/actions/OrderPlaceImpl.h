/*
 * Declares the seat as a value behind the general place interface, answering the questions that
 * make no sense for it with fixed results. Its state decides which transitions are allowed, and
 * the optional ticks decide when the guest may order again. Callers replace their place with the
 * one a transition returns.
 */
#pragma once
// An order place: a seat where a side guest sits without the reception and
// orders. It never becomes dirty, and its guest stays for the rest of the level.

#include <optional>

#include "level/planning/actions/OrderPlaceState.h"
#include "level/planning/model/Place.h"

namespace Model::Director {

// The methods are const, and the transitions hand out pointers to const places, so a place can be
// shared without changing under its holder.
class OrderPlaceImpl final : public OrderPlace {
public:
    // The defaults describe a clean, empty seat. The arguments are stored without a check that
    // they fit together.
    OrderPlaceImpl(int32_t id, MutableContext& ctx, OrderPlaceState placeState = OrderPlaceState::clean,
                   GuestPtr guest = nullptr, OrderPtr order = nullptr,
                   std::optional<int32_t> occupiedTime = std::nullopt,
                   std::optional<int32_t> lastOrderCompleteTime = std::nullopt);
    OrderPlaceImpl(MutableContext& ctx, const OrderPlace& other);

    int32_t id() const override { return id_; }
    // Reachable from a const place yet mutable: only the place itself is immutable, not the
    // context around it.
    MutableContext& ctx() const override { return *ctx_; }
    bool isCheckinable() const override { return false; }
    bool isOrderable() const override { return true; }
    bool isSleepCapsule() const override { return false; }
    bool isClean() const override { return placeState_ == OrderPlaceState::clean; }
    bool isOccupied() const override { return placeState_ == OrderPlaceState::occupied; }
    bool isGuestOrder() const override { return placeState_ == OrderPlaceState::guestOrder; }
    bool isDirty() const override { return false; }
    // A reserved place has no guest by this test, and it is neither clean nor occupied either.
    bool hasGuest() const override { return isOccupied() || isGuestOrder(); }
    const GuestPtr& guest() const override { return guest_; }
    const OrderPtr& order() const override { return order_; }
    std::optional<int32_t> luggageDropTime() const override { return std::nullopt; }
    std::optional<int32_t> occupiedTime() const override { return occupiedTime_; }
    // Without a check-out tick the guest has no planned departure.
    std::optional<int32_t> checkOutTime() const override { return std::nullopt; }
    std::optional<int32_t> lastOrderCompleteTime() const override { return lastOrderCompleteTime_; }
    bool canGuestOrderNow() const override;
    std::optional<int32_t> newOrderEarliestTime() const override;
    std::optional<int32_t> cooldownBeforeNewOrder() const override;

    PlacePtr WithClean() const override;
    // The luggage drop time is ignored.
    PlacePtr WithCheckingInAndOccupied(const GuestPtr& guest, int32_t occupiedTime,
                                       std::optional<int32_t> luggageDropTime) const override;
    PlacePtr WithOccupiedAfterOrder() const override;
    PlacePtr WithGuestOrderState(bool unwanted) const override;
    // Both dirty transitions and WithClean throw an invalid-operation error in whatever state the
    // place is.
    PlacePtr WithDirty() const override;
    PlacePtr WithDirtyNoCheck() const override;
    PlacePtr Clone(MutableContext& ctx) const override;
    std::string GetStateString() const override;

    OrderPlaceState placeState() const override { return placeState_; }

private:
    void RequireState(OrderPlaceState state, const char* target) const;

    int32_t id_;
    // Not owned: the context must outlive the place. Clone gives a place bound to another context.
    MutableContext* ctx_;
    OrderPlaceState placeState_;
    GuestPtr guest_;
    // Filled by WithGuestOrderState and null again after the delivery.
    OrderPtr order_;
    std::optional<int32_t> occupiedTime_;
    // Empty until the first delivery, and then the base of the next order's cooldown in place of
    // occupiedTime_.
    std::optional<int32_t> lastOrderCompleteTime_;
};

}  // namespace Model::Director
