/*
 * Turns a use of the station into a timed wait followed by removal of the item from the hero's
 * hands. The station keeps no record of uses, so the item leaving the hands is the whole effect.
 */
#include "level/planning/entities/consumer/ConsumerEntity.h"

#include "common/ActiveBoosters.h"
#include "data/tables/Upgrade.h"
#include "foundation/core/Enumerator.h"
#include "foundation/core/EnumeratorExtensions.h"
#include "level/planning/entities/HeroHands.h"
#include "level/planning/entities/NotSupported.h"
#include "level/planning/entities/WorkSteps.h"

namespace Model::Director::Entities {

// The booster is applied once, at construction; the resulting time then stays fixed for this
// station.
ConsumerEntity::ConsumerEntity(EntityId id, Platform::Vector3 pos, std::optional<Platform::Vector3> checkPos,
                               ItemId itemId, const Model::GameData::Upgrade& upgrade,
                               const Model::Game::ActiveBoosters& boosters)
    : ConsumerEntity(id, pos, checkPos, itemId, boosters.ApplyTimeBooster(upgrade.time)) {}

StepSequence ConsumerEntity::InteractAction(MutableContext& ctx, EntityInteractContext&) const {
    // The item is captured by value, so the delayed work does not depend on the station still
    // existing.
    return WorkThen(ctx, time_, [item = itemId_](MutableContext& context) { UseUpFromHands(context, item); });
}

bool ConsumerEntity::HasReadyOrInProductionItem(const Context&, ItemId) const {
    ThrowNotSupported("ConsumerEntity", "HasReadyOrInProductionItem");
}

}  // namespace Model::Director::Entities
