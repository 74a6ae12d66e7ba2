/*
 * Declares the room as a value whose state selects the allowed transitions and whose optional
 * ticks time the orders and the departure. Queries read the stored fields, and those about a new
 * order also use the context's clock. A transition leaves this room as it was, so its result must
 * be stored to take effect.
 */
#pragma once
// A room: a guest checked in at the reception lives here, orders items one
// after another, sleeps and checks out, leaving the room dirty until it is
// cleaned. An immutable value; every transition gives a new room.

#include <optional>

#include "level/planning/actions/RoomState.h"
#include "level/planning/model/Place.h"

namespace Model::Director {

// Rooms are handed out as pointers to const, so several holders can share one.
class RoomImpl final : public Room {
public:
    // The defaults describe a clean, empty room, and WithClean relies on them. The combination of
    // arguments is not checked.
    RoomImpl(int32_t id, MutableContext& ctx, RoomState roomState = RoomState::clean, GuestPtr guest = nullptr,
             OrderPtr order = nullptr, std::optional<int32_t> luggageDropTime = std::nullopt,
             std::optional<int32_t> occupiedTime = std::nullopt,
             std::optional<int32_t> lastOrderCompleteTime = std::nullopt,
             std::optional<int32_t> checkOutTime = std::nullopt);
    // The other room's fields, in another context.
    RoomImpl(MutableContext& ctx, const Room& other);

    int32_t id() const override { return id_; }
    MutableContext& ctx() const override { return *ctx_; }
    bool isCheckinable() const override { return true; }
    bool isOrderable() const override { return true; }
    bool isSleepCapsule() const override { return false; }
    // The four state tests do not cover reserved and cleaning: a room in either state answers
    // false to each of them and to hasGuest.
    bool isClean() const override { return roomState_ == RoomState::clean; }
    bool isOccupied() const override { return roomState_ == RoomState::occupied; }
    bool isGuestOrder() const override { return roomState_ == RoomState::guestOrder; }
    bool isDirty() const override { return roomState_ == RoomState::dirty; }
    bool hasGuest() const override { return isOccupied() || isGuestOrder(); }
    // The reference points into this room, so copy the pointer if it must outlive the room.
    const GuestPtr& guest() const override { return guest_; }
    const OrderPtr& order() const override { return order_; }
    std::optional<int32_t> luggageDropTime() const override { return luggageDropTime_; }
    std::optional<int32_t> occupiedTime() const override { return occupiedTime_; }
    std::optional<int32_t> checkOutTime() const override { return checkOutTime_; }
    std::optional<int32_t> lastOrderCompleteTime() const override { return lastOrderCompleteTime_; }
    bool canGuestOrderNow() const override;
    std::optional<int32_t> newOrderEarliestTime() const override;
    std::optional<int32_t> cooldownBeforeNewOrder() const override;

    PlacePtr WithClean() const override;
    PlacePtr WithCheckingInAndOccupied(const GuestPtr& guest, int32_t occupiedTime,
                                       std::optional<int32_t> luggageDropTime) const override;
    PlacePtr WithOccupiedAfterOrder() const override;
    PlacePtr WithGuestOrderState(bool unwanted) const override;
    PlacePtr WithDirty() const override;
    // For callers that must dirty the room whatever its state; WithDirty insists on occupied.
    PlacePtr WithDirtyNoCheck() const override;
    PlacePtr Clone(MutableContext& ctx) const override;
    std::string GetStateString() const override;

    RoomState roomState() const override { return roomState_; }

private:
    void RequireState(RoomState state, const char* target) const;

    int32_t id_;
    // Not owned, and it must outlive the room. Use Clone to move a room to another context.
    MutableContext* ctx_;
    RoomState roomState_;
    GuestPtr guest_;
    // Set while the state is guestOrder, and null after the delivery.
    OrderPtr order_;
    // Present from check-in until the first order is opened, if luggage was dropped.
    std::optional<int32_t> luggageDropTime_;
    // May lie ahead of the clock, as the room counts as occupied while the guest is still on the
    // way.
    std::optional<int32_t> occupiedTime_;
    std::optional<int32_t> lastOrderCompleteTime_;
    // Empty while the guest has orders left or one is open.
    std::optional<int32_t> checkOutTime_;
};

}  // namespace Model::Director
