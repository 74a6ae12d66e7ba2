#pragma once
// Whether a fireplace burns, and until which tick.

#include <cstdint>
#include <memory>
#include <optional>

#include "level/planning/entities/special/FireplaceEntity.h"
#include "level/planning/model/EntityState.h"

namespace Model::Director::Entities {

class FireplaceState final : public EntityState, public std::enable_shared_from_this<FireplaceState> {
public:
    FireplaceState(std::shared_ptr<const FireplaceEntity> entity, std::optional<int32_t> offTime)
        : entity_(std::move(entity)), offTime_(offTime) {}

    const FireplaceEntity& entity() const { return *entity_; }
    // The tick at which the fire goes out.
    std::optional<int32_t> offTime() const { return offTime_; }
    bool active() const { return offTime_.has_value(); }
    std::shared_ptr<const FireplaceState> WithNewState(std::optional<int32_t> offTime) const {
        return std::make_shared<const FireplaceState>(entity_, offTime);
    }

    // The fire goes out at its tick.
    EntityStatePtr NextTickUpdate(const Context& ctx) const override;
    // Not supported: the running level serves the fireplace.
    StepSequence InteractAction(MutableContext& ctx, EntityInteractContext& r) const override;
    EntityStatePtr UpdateAfterInteraction(const Context& ctx) const override;
    std::optional<int32_t> WaitForItemGenerated(const Context& ctx) const override;
    bool HasReadyOrInProductionItem(const Context& ctx, ItemId itemId) const override;

private:
    std::shared_ptr<const FireplaceEntity> entity_;
    std::optional<int32_t> offTime_;
};

}  // namespace Model::Director::Entities
