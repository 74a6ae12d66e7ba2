#pragma once
// Whether the sleep capsules are powered, and until which tick.

#include <cstdint>
#include <memory>
#include <optional>

#include "level/planning/entities/special/SleepCapsuleButtonEntity.h"
#include "level/planning/model/EntityState.h"

namespace Model::Director::Entities {

class SleepCapsuleButtonState final : public EntityState, public std::enable_shared_from_this<SleepCapsuleButtonState> {
public:
    SleepCapsuleButtonState(std::shared_ptr<const SleepCapsuleButtonEntity> entity, std::optional<int32_t> offTime)
        : entity_(std::move(entity)), offTime_(offTime) {}

    const SleepCapsuleButtonEntity& entity() const { return *entity_; }
    // The tick at which the power goes off.
    std::optional<int32_t> offTime() const { return offTime_; }
    bool active() const { return offTime_.has_value(); }
    std::shared_ptr<const SleepCapsuleButtonState> WithNewState(std::optional<int32_t> offTime) const {
        return std::make_shared<const SleepCapsuleButtonState>(entity_, offTime);
    }

    // The power goes off at its tick.
    EntityStatePtr NextTickUpdate(const Context& ctx) const override;
    // Not supported: the running level serves the button.
    StepSequence InteractAction(MutableContext& ctx, EntityInteractContext& r) const override;
    EntityStatePtr UpdateAfterInteraction(const Context& ctx) const override;
    std::optional<int32_t> WaitForItemGenerated(const Context& ctx) const override;
    bool HasReadyOrInProductionItem(const Context& ctx, ItemId itemId) const override;

private:
    std::shared_ptr<const SleepCapsuleButtonEntity> entity_;
    std::optional<int32_t> offTime_;
};

}  // namespace Model::Director::Entities
