/*
 * Holds the fixed data of a factory and creates its first state; counts and due ticks belong to
 * FactoryState, which points back here.
 */
#include "level/planning/entities/factory/FactoryEntity.h"

#include "common/ActiveBoosters.h"
#include "data/tables/Upgrade.h"
#include "level/planning/entities/factory/FactoryState.h"

namespace Model::Director::Entities {

FactoryEntity::FactoryEntity(EntityId id, Platform::Vector3 pos, std::optional<Platform::Vector3> checkPos,
                             ItemId itemId, const Model::GameData::Upgrade& upgrade,
                             const Model::Game::ActiveBoosters& boosters)
    : FactoryEntity(id, pos, checkPos, itemId, upgrade.slots, boosters.ApplyTimeBooster(upgrade.time)) {}

EntityStatePtr FactoryEntity::MakeState() const {
    // No due tick is set, so production begins with the first tick update. The factory must
    // already be owned by a shared pointer, or SharedAs throws.
    return std::make_shared<const FactoryState>(SharedAs<FactoryEntity>(), 0, std::nullopt);
}

}  // namespace Model::Director::Entities
