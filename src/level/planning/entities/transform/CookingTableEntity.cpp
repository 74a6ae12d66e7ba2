/*
 * Sets up a cooking table with its boosted cooking time and refuses the planner's calls to use it
 * or ask about its output. Both refusals and queries end in ThrowNotSupported, so a plan that
 * treats the table as a normal station fails there instead of working with a made-up answer.
 */
#include "level/planning/entities/transform/CookingTableEntity.h"

#include "common/ActiveBoosters.h"
#include "data/tables/Upgrade.h"
#include "foundation/core/Enumerator.h"
#include "foundation/core/EnumeratorExtensions.h"
#include "level/planning/entities/NotSupported.h"

namespace Model::Director::Entities {

// The booster is applied once, here, and only the resulting time is stored; later changes to the
// upgrade or boosters do not reach this table.
CookingTableEntity::CookingTableEntity(EntityId id, Platform::Vector3 pos, std::optional<Platform::Vector3> checkPos,
                                       ItemId itemId, EntityId storageEntityId,
                                       const Model::GameData::Upgrade& upgrade,
                                       const Model::Game::ActiveBoosters& boosters)
    : CookingTableEntity(id, pos, checkPos, itemId, storageEntityId, boosters.ApplyTimeBooster(upgrade.time)) {}

// There is no return statement, so ThrowNotSupported must never return, here and in the methods
// below.
StepSequence CookingTableEntity::InteractAction(MutableContext&, EntityInteractContext&) const {
    ThrowNotSupported("CookingTableEntity", "InteractAction");
}

EntityStatePtr CookingTableEntity::UpdateAfterInteraction(const Context&) const {
    ThrowNotSupported("CookingTableEntity", "UpdateAfterInteraction");
}

// An empty optional would not do as a refusal, because it already means that the item will never
// come.
std::optional<int32_t> CookingTableEntity::WaitForItemGenerated(const Context&) const {
    ThrowNotSupported("CookingTableEntity", "WaitForItemGenerated");
}

bool CookingTableEntity::HasReadyOrInProductionItem(const Context&, ItemId) const {
    ThrowNotSupported("CookingTableEntity", "HasReadyOrInProductionItem");
}

}  // namespace Model::Director::Entities
