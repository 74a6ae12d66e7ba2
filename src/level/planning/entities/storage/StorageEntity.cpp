/*
 * Builds a storage from an upgrade, of which it keeps only the slots, and starts it at a count of
 * zero. That count does not hold back a plan, whose interaction does not read it.
 */
#include "level/planning/entities/storage/StorageEntity.h"

#include "data/tables/Upgrade.h"
#include "level/planning/entities/storage/StorageState.h"

namespace Model::Director::Entities {

StorageEntity::StorageEntity(EntityId id, Platform::Vector3 pos, std::optional<Platform::Vector3> checkPos,
                             ItemId itemId, const Model::GameData::Upgrade& upgrade)
    : StorageEntity(id, pos, checkPos, itemId, upgrade.slots) {}

EntityStatePtr StorageEntity::MakeState() const {
    return std::make_shared<const StorageState>(SharedAs<StorageEntity>(), 0);
}

}  // namespace Model::Director::Entities
