/*
 * Switches the power off once its tick is reached, by swapping in a state without an off tick. The
 * calls a plan would make throw instead of returning a result.
 */
#include "level/planning/entities/special/SleepCapsuleButtonState.h"

#include "foundation/core/Enumerator.h"
#include "foundation/core/EnumeratorExtensions.h"
#include "level/planning/entities/NotSupported.h"
#include "level/planning/model/context/Context.h"

namespace Model::Director::Entities {

// With an off tick of 80 the power is still on at tick 79 and off at 80. An off button has no tick
// to compare, so the check for one comes first.
EntityStatePtr SleepCapsuleButtonState::NextTickUpdate(const Context& ctx) const {
    if (offTime_ && ctx.time() >= *offTime_) return WithNewState(std::nullopt);
    return shared_from_this();
}

StepSequence SleepCapsuleButtonState::InteractAction(MutableContext&, EntityInteractContext&) const {
    ThrowNotSupported("SleepCapsuleButtonState", "InteractAction");
}

EntityStatePtr SleepCapsuleButtonState::UpdateAfterInteraction(const Context&) const {
    ThrowNotSupported("SleepCapsuleButtonState", "UpdateAfterInteraction");
}

std::optional<int32_t> SleepCapsuleButtonState::WaitForItemGenerated(const Context&) const {
    ThrowNotSupported("SleepCapsuleButtonState", "WaitForItemGenerated");
}

bool SleepCapsuleButtonState::HasReadyOrInProductionItem(const Context&, ItemId) const {
    ThrowNotSupported("SleepCapsuleButtonState", "HasReadyOrInProductionItem");
}

}  // namespace Model::Director::Entities
