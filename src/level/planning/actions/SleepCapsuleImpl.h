/*
 * Answers the general questions about a place from a single state value, with the order-related
 * answers fixed to false or empty. Changes come back as new capsules, so a holder of the old
 * pointer keeps seeing the old state and must store the result to move on.
 */
#pragma once
// A sleep capsule: a guest checked in at the reception sleeps here a fixed time
// and checks out, leaving the capsule dirty. Capsule guests never order.

#include <optional>

#include "level/planning/actions/SleepCapsuleState.h"
#include "level/planning/model/Place.h"

namespace Model::Director {

class SleepCapsuleImpl final : public SleepCapsule {
public:
    // The defaults describe an empty clean capsule. Nothing is checked here: whoever passes
    // occupied must also pass the guest and both times, since the queries do not test whether they
    // fit the state.
    SleepCapsuleImpl(int32_t id, MutableContext& ctx, SleepCapsuleState state = SleepCapsuleState::clean,
                     GuestPtr guest = nullptr, std::optional<int32_t> occupiedTime = std::nullopt,
                     std::optional<int32_t> checkOutTime = std::nullopt);
    // Copies through the SleepCapsule interface, so the source may be another implementation.
    SleepCapsuleImpl(MutableContext& ctx, const SleepCapsule& other);

    int32_t id() const override { return id_; }
    MutableContext& ctx() const override { return *ctx_; }
    bool isCheckinable() const override { return true; }
    bool isOrderable() const override { return false; }
    bool isSleepCapsule() const override { return true; }
    bool isClean() const override { return state_ == SleepCapsuleState::clean; }
    bool isOccupied() const override { return state_ == SleepCapsuleState::occupied; }
    bool isGuestOrder() const override { return false; }
    bool isDirty() const override { return state_ == SleepCapsuleState::dirty; }
    // Follows the state and not the guest pointer, so it always agrees with isOccupied.
    bool hasGuest() const override { return isOccupied(); }
    const GuestPtr& guest() const override { return guest_; }
    const OrderPtr& order() const override;
    std::optional<int32_t> luggageDropTime() const override { return std::nullopt; }
    std::optional<int32_t> occupiedTime() const override { return occupiedTime_; }
    std::optional<int32_t> checkOutTime() const override { return checkOutTime_; }
    std::optional<int32_t> lastOrderCompleteTime() const override { return std::nullopt; }
    bool canGuestOrderNow() const override { return false; }
    std::optional<int32_t> newOrderEarliestTime() const override { return std::nullopt; }
    std::optional<int32_t> cooldownBeforeNewOrder() const override { return std::nullopt; }

    PlacePtr WithClean() const override;
    // The luggage drop time is ignored.
    PlacePtr WithCheckingInAndOccupied(const GuestPtr& guest, int32_t occupiedTime,
                                       std::optional<int32_t> luggageDropTime) const override;
    PlacePtr WithOccupiedAfterOrder() const override;
    PlacePtr WithGuestOrderState(bool unwanted) const override;
    PlacePtr WithDirty() const override;
    // For callers that must force the capsule dirty whatever its state; WithDirty ends here too,
    // after its check.
    PlacePtr WithDirtyNoCheck() const override;
    PlacePtr Clone(MutableContext& ctx) const override;
    std::string GetStateString() const override;

    SleepCapsuleState state() const override { return state_; }

private:
    // Throws an invalid-operation error unless the capsule is in the given state; target is only
    // the word used in the message.
    void RequireState(SleepCapsuleState state, const char* target) const;

    int32_t id_;
    // Not owned: the context must outlive the capsule. To carry a capsule into another context use
    // Clone, because the With methods keep this pointer.
    MutableContext* ctx_;
    SleepCapsuleState state_;
    GuestPtr guest_;
    // Check-in sets both ticks together; capsules made clean or dirty have neither.
    std::optional<int32_t> occupiedTime_;
    std::optional<int32_t> checkOutTime_;
};

}  // namespace Model::Director
