/*
 * Moves a sleep capsule from clean to occupied to dirty and back to clean by building a new
 * capsule for each change; the present one is never altered. RequireState guards these steps, and
 * WithDirtyNoCheck is the one way round it. Guest and times live only in the occupied capsule,
 * because the clean and dirty ones are built from the constructor's defaults.
 */
#include "level/planning/actions/SleepCapsuleImpl.h"

#include <memory>

#include <fmt/format.h>

#include "foundation/core/log/Errors.h"
#include "level/planning/actions/PlaceRules.h"
#include "level/planning/model/context/ContextStatic.h"
#include "level/planning/model/context/MutableContext.h"
#include "level/planning/model/timings/Timings.h"

namespace Model::Director {

SleepCapsuleImpl::SleepCapsuleImpl(int32_t id, MutableContext& ctx, SleepCapsuleState state, GuestPtr guest,
                                   std::optional<int32_t> occupiedTime, std::optional<int32_t> checkOutTime)
    : id_(id),
      ctx_(&ctx),
      state_(state),
      guest_(std::move(guest)),
      occupiedTime_(occupiedTime),
      checkOutTime_(checkOutTime) {}

// Takes every value from the other capsule but binds to the given context, so changes made from
// the copy use that context's timings.
SleepCapsuleImpl::SleepCapsuleImpl(MutableContext& ctx, const SleepCapsule& other)
    : SleepCapsuleImpl(other.id(), ctx, other.state(), other.guest(), other.occupiedTime(), other.checkOutTime()) {}

// The result is a reference, so it needs an object that outlives the call; one empty pointer
// serves all capsules.
const OrderPtr& SleepCapsuleImpl::order() const {
    static const OrderPtr none;
    return none;
}

// The message names the state found, not the one required: WithDirty on a clean capsule gives
// "Cannot set to dirty capsule while in clean state".
void SleepCapsuleImpl::RequireState(SleepCapsuleState state, const char* target) const {
    if (state_ != state) {
        throw Core::Utils::InvalidOperationError(
            fmt::format("Cannot set to {0} capsule while in {1} state", target, ToString(state_)));
    }
}

PlacePtr SleepCapsuleImpl::WithClean() const {
    RequireState(SleepCapsuleState::dirty, "clean");
    return std::make_shared<const SleepCapsuleImpl>(id_, *ctx_, SleepCapsuleState::clean);
}

PlacePtr SleepCapsuleImpl::WithCheckingInAndOccupied(const GuestPtr& guest, int32_t occupiedTime,
                                                     std::optional<int32_t>) const {
    RequireState(SleepCapsuleState::clean, "occupied");
    // Check-out is counted from the occupied tick, not from the current one: occupied at 200 with
    // a sleep of 50 gives 250.
    return std::make_shared<const SleepCapsuleImpl>(id_, *ctx_, SleepCapsuleState::occupied, guest, occupiedTime,
                                                    occupiedTime + ctx_->stat().timings().sleepInCapsule());
}

// Capsule guests place no orders, so both order transitions end in the shared
// unsupported-operation call.
PlacePtr SleepCapsuleImpl::WithOccupiedAfterOrder() const { PlaceRules::Unsupported(); }

PlacePtr SleepCapsuleImpl::WithGuestOrderState(bool) const { PlaceRules::Unsupported(); }

PlacePtr SleepCapsuleImpl::WithDirty() const {
    RequireState(SleepCapsuleState::occupied, "dirty");
    return WithDirtyNoCheck();
}

// Accepts any starting state, and drops the guest and both times along with it.
PlacePtr SleepCapsuleImpl::WithDirtyNoCheck() const {
    return std::make_shared<const SleepCapsuleImpl>(id_, *ctx_, SleepCapsuleState::dirty);
}

PlacePtr SleepCapsuleImpl::Clone(MutableContext& ctx) const {
    return std::make_shared<const SleepCapsuleImpl>(ctx, *this);
}

std::string SleepCapsuleImpl::GetStateString() const {
    // Only an occupied capsule has times worth printing; the other states print the bare name.
    if (state_ == SleepCapsuleState::occupied) {
        return fmt::format("{0}/ot:{1}/cot:{2}", ToString(state_), PlaceRules::TickText(occupiedTime_),
                           PlaceRules::TickText(checkOutTime_));
    }
    return ToString(state_);
}

}  // namespace Model::Director
