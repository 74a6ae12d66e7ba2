/*
 * Holds the shared logic of the timed stations: a tick either keeps the state or replaces it with
 * one that is off, and the plan's calls throw under the station's own state name. The template
 * bodies live here, so each station type needs its name and its instantiation in this file.
 */
#include "level/planning/entities/special/TimedSwitchState.h"

#include "foundation/core/Enumerator.h"
#include "foundation/core/EnumeratorExtensions.h"
#include "level/planning/entities/NotSupported.h"
#include "level/planning/entities/special/FireplaceEntity.h"
#include "level/planning/entities/special/SleepCapsuleButtonEntity.h"
#include "level/planning/model/context/Context.h"

namespace Model::Director::Entities {

template <class Entity>
EntityStatePtr TimedSwitchState<Entity>::NextTickUpdate(const Context& ctx) const {
    // Once the off tick is cleared, later ticks return the same object instead of building a new
    // one.
    if (offTime_ && ctx.time() >= *offTime_) return WithNewState(std::nullopt);
    return this->shared_from_this();
}

template <class Entity>
StepSequence TimedSwitchState<Entity>::InteractAction(MutableContext&, EntityInteractContext&) const {
    ThrowNotSupported(kind, "InteractAction");
}

template <class Entity>
EntityStatePtr TimedSwitchState<Entity>::UpdateAfterInteraction(const Context&) const {
    ThrowNotSupported(kind, "UpdateAfterInteraction");
}

template <class Entity>
std::optional<int32_t> TimedSwitchState<Entity>::WaitForItemGenerated(const Context&) const {
    ThrowNotSupported(kind, "WaitForItemGenerated");
}

template <class Entity>
bool TimedSwitchState<Entity>::HasReadyOrInProductionItem(const Context&, ItemId) const {
    ThrowNotSupported(kind, "HasReadyOrInProductionItem");
}

// The names are specialized before the instantiations below, as the language requires.
template <>
const char* const TimedSwitchState<FireplaceEntity>::kind = "FireplaceState";
template <>
const char* const TimedSwitchState<SleepCapsuleButtonEntity>::kind = "SleepCapsuleButtonState";

// These match the extern template declarations in the state headers, whose users link against the
// code generated here.
template class TimedSwitchState<FireplaceEntity>;
template class TimedSwitchState<SleepCapsuleButtonEntity>;

}  // namespace Model::Director::Entities
