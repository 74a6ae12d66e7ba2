#pragma once
// The state of a station the running level switches on for a while (the fireplace that
// burns, the button that powers the sleep capsules): on until its off tick, then off.
// The running level serves it; what a plan would ask of it is not supported.

#include <cstdint>
#include <memory>
#include <optional>

#include "level/planning/model/EntityState.h"

namespace Model::Director::Entities {

template <class Entity>
class TimedSwitchState final : public EntityState, public std::enable_shared_from_this<TimedSwitchState<Entity>> {
public:
    TimedSwitchState(std::shared_ptr<const Entity> entity, std::optional<int32_t> offTime)
        : entity_(std::move(entity)), offTime_(offTime) {}

    const Entity& entity() const { return *entity_; }
    // The tick at which it goes off.
    std::optional<int32_t> offTime() const { return offTime_; }
    bool active() const { return offTime_.has_value(); }
    std::shared_ptr<const TimedSwitchState> WithNewState(std::optional<int32_t> offTime) const {
        return std::make_shared<const TimedSwitchState>(entity_, offTime);
    }

    // It goes off at its tick.
    EntityStatePtr NextTickUpdate(const Context& ctx) const override;
    StepSequence InteractAction(MutableContext& ctx, EntityInteractContext& r) const override;
    EntityStatePtr UpdateAfterInteraction(const Context& ctx) const override;
    std::optional<int32_t> WaitForItemGenerated(const Context& ctx) const override;
    bool HasReadyOrInProductionItem(const Context& ctx, ItemId itemId) const override;

private:
    // The state's name in the failures of what it does not support.
    static const char* const kind;

    std::shared_ptr<const Entity> entity_;
    std::optional<int32_t> offTime_;
};

}  // namespace Model::Director::Entities
