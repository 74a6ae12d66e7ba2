#pragma once
// The state of one station at one tick of one planned timeline; an immutable
// value replaced by every change.

#include <cstdint>
#include <optional>

#include "common/ItemId.h"
#include "level/planning/model/context/PlanningTypes.h"

namespace Model::Director::Entities {

class EntityState {
public:
    virtual ~EntityState() = default;

    // The state after the tick that has just begun.
    virtual EntityStatePtr NextTickUpdate(const Context& ctx) const = 0;
    // False for a state whose NextTickUpdate is always the state itself: a tick then
    // leaves it without asking.
    virtual bool ChangesWithTicks() const { return true; }
    // The first tick at which NextTickUpdate may give another state, as long as this
    // one stands; the context's tick (the default) for a state that may change at any.
    virtual int32_t SameUntil(const Context& ctx) const;
    // The hero's use of the station; no sequence when the use is instant.
    virtual StepSequence InteractAction(MutableContext& ctx, EntityInteractContext& r) const = 0;
    virtual EntityStatePtr UpdateAfterInteraction(const Context& ctx) const = 0;
    // Ticks until the station can hand out its item; none when it never will.
    virtual std::optional<int32_t> WaitForItemGenerated(const Context& ctx) const = 0;
    virtual bool HasReadyOrInProductionItem(const Context& ctx, ItemId itemId) const = 0;
};

}  // namespace Model::Director::Entities
