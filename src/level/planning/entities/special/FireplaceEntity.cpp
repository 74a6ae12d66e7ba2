/*
 * Builds a fireplace from an upgrade, of which it keeps only the time, and gives it its first
 * state.
 */
#include "level/planning/entities/special/FireplaceEntity.h"

#include "data/tables/Upgrade.h"
#include "level/planning/entities/special/FireplaceState.h"

namespace Model::Director::Entities {

FireplaceEntity::FireplaceEntity(EntityId id, Platform::Vector3 pos, std::optional<Platform::Vector3> checkPos,
                                 EntityId stockpileEntityId, const Model::GameData::Upgrade& upgrade)
    : FireplaceEntity(id, pos, checkPos, stockpileEntityId, upgrade.time) {}

// Without an off tick the fire counts as out, and ticks change nothing until a state with one
// takes over.
EntityStatePtr FireplaceEntity::MakeState() const {
    return std::make_shared<const FireplaceState>(SharedAs<FireplaceEntity>(), std::nullopt);
}

}  // namespace Model::Director::Entities
