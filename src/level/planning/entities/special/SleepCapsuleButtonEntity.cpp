/*
 * Builds the button from an upgrade, of which it keeps only the time, and gives it its first
 * state.
 */
#include "level/planning/entities/special/SleepCapsuleButtonEntity.h"

#include "data/tables/Upgrade.h"
#include "level/planning/entities/special/SleepCapsuleButtonState.h"

namespace Model::Director::Entities {

SleepCapsuleButtonEntity::SleepCapsuleButtonEntity(EntityId id, Platform::Vector3 pos,
                                                   std::optional<Platform::Vector3> checkPos,
                                                   const Model::GameData::Upgrade& upgrade)
    : SleepCapsuleButtonEntity(id, pos, checkPos, upgrade.time) {}

// Without an off tick the button counts as off, and ticks change nothing until a state with one
// takes over.
EntityStatePtr SleepCapsuleButtonEntity::MakeState() const {
    return std::make_shared<const SleepCapsuleButtonState>(SharedAs<SleepCapsuleButtonEntity>(), std::nullopt);
}

}  // namespace Model::Director::Entities
