/*
 * Starts the rack empty and answers which items it can supply, which are the guest bags.
 */
#include "level/planning/entities/special/LuggageRackEntity.h"

#include "level/planning/entities/special/LuggageRackState.h"
#include "level/planning/model/ItemLists.h"

namespace Model::Director::Entities {

EntityStatePtr LuggageRackEntity::MakeState() const {
    return std::make_shared<const LuggageRackState>(SharedAs<LuggageRackEntity>(), std::vector<LuggageRackState::Bag>{});
}

ItemRecipe LuggageRackEntity::SourceItemFor(ItemId itemId) const {
    return ItemRecipe::Create(ItemIdExtension::IsGuestBag(itemId));
}

// Both iterators must come from the same list, so it is bound once and then copied into the
// returned vector.
std::vector<ItemId> LuggageRackEntity::ProducesItems() const {
    const auto& bags = ItemLists::guestBags();
    return {bags.begin(), bags.end()};
}

}  // namespace Model::Director::Entities
