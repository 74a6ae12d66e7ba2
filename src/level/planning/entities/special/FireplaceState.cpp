/*
 * Puts a burning fire out once its tick is reached, by swapping in a state without an off tick.
 * The calls a plan would make throw instead of returning a result.
 */
#include "level/planning/entities/special/FireplaceState.h"

#include "foundation/core/Enumerator.h"
#include "foundation/core/EnumeratorExtensions.h"
#include "level/planning/entities/NotSupported.h"
#include "level/planning/model/context/Context.h"

namespace Model::Director::Entities {

// With an off tick of 50 the fire still burns at tick 49 and is out at 50; a later tick puts it
// out too.
EntityStatePtr FireplaceState::NextTickUpdate(const Context& ctx) const {
    if (offTime_ && ctx.time() >= *offTime_) return WithNewState(std::nullopt);
    return shared_from_this();
}

StepSequence FireplaceState::InteractAction(MutableContext&, EntityInteractContext&) const {
    ThrowNotSupported("FireplaceState", "InteractAction");
}

EntityStatePtr FireplaceState::UpdateAfterInteraction(const Context&) const {
    ThrowNotSupported("FireplaceState", "UpdateAfterInteraction");
}

std::optional<int32_t> FireplaceState::WaitForItemGenerated(const Context&) const {
    ThrowNotSupported("FireplaceState", "WaitForItemGenerated");
}

bool FireplaceState::HasReadyOrInProductionItem(const Context&, ItemId) const {
    ThrowNotSupported("FireplaceState", "HasReadyOrInProductionItem");
}

}  // namespace Model::Director::Entities
