#pragma once
// A station with a position and nothing else: the taxi stand, the valet parking
// point, the show stage, the souvenir rack, the photo camera. The running level
// does their work with Zidudi and the guests.

#include "level/planning/entities/SelfStateEntity.h"

namespace Model::Director::Entities {

class SimpleEntity final : public SelfStateEntity {
public:
    using SelfStateEntity::SelfStateEntity;

    ItemRecipe SourceItemFor(ItemId itemId) const override;
    std::vector<ItemId> ProducesItems() const override { return {}; }
    std::vector<ItemId> ConsumesItems() const override { return {}; }

    // Does nothing.
    StepSequence InteractAction(MutableContext& ctx, EntityInteractContext& r) const override;
    std::optional<int32_t> WaitForItemGenerated(const Context&) const override { return 0; }
    // Not supported.
    bool HasReadyOrInProductionItem(const Context& ctx, ItemId itemId) const override;
};

}  // namespace Model::Director::Entities
