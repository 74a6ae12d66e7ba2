#pragma once
// The rack where guests leave their bags at check-in until the hero carries each
// to its room.

#include "level/planning/entities/BaseEntity.h"

namespace Model::Director::Entities {

class LuggageRackEntity final : public BaseEntity {
public:
    using BaseEntity::BaseEntity;

    // No bags.
    EntityStatePtr MakeState() const override;
    // Any guest bag, with nothing in hand first.
    ItemRecipe SourceItemFor(ItemId itemId) const override;
    // The generic bag and the concrete ones.
    std::vector<ItemId> ProducesItems() const override;
    std::vector<ItemId> ConsumesItems() const override { return {}; }
};

}  // namespace Model::Director::Entities
