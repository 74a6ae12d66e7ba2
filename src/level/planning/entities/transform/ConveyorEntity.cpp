/*
 * Sets up a conveyor from its upgrade and boosters, and works out which input leads to a wanted
 * item.
 */
#include "level/planning/entities/transform/ConveyorEntity.h"

#include "common/ActiveBoosters.h"
#include "data/tables/Upgrade.h"
#include "level/planning/entities/transform/ConveyorState.h"

namespace Model::Director::Entities {

// Only the time goes through the booster; the slots are taken as they are.
ConveyorEntity::ConveyorEntity(EntityId id, Platform::Vector3 pos, std::optional<Platform::Vector3> checkPos,
                               TransformPairs transformPairs, const Model::GameData::Upgrade& upgrade,
                               const Model::Game::ActiveBoosters& boosters)
    : ConveyorEntity(id, pos, checkPos, std::move(transformPairs), upgrade.slots,
                     boosters.ApplyTimeBooster(upgrade.time)) {}

EntityStatePtr ConveyorEntity::MakeState() const {
    return std::make_shared<const ConveyorState>(SharedAs<ConveyorEntity>(), std::nullopt);
}

// The recipe names both the input and this conveyor's own id, so the input is brought here. An
// item that no pair makes is not allowed.
ItemRecipe ConveyorEntity::SourceItemFor(ItemId itemId) const {
    const std::optional<ItemId> input = transformPairs_.FirstInputFor(itemId);
    return input ? ItemRecipe::Allowed(*input, id()) : ItemRecipe::NotAllowed();
}

}  // namespace Model::Director::Entities
