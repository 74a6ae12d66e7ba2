/*
 * Puts the storage's item into the hero's hands without any steps and without looking at the
 * count, so a storage at zero serves as well as a full one.
 */
#include "level/planning/entities/storage/StorageState.h"

#include "foundation/core/Enumerator.h"
#include "foundation/core/EnumeratorExtensions.h"
#include "level/planning/entities/HeroHands.h"
#include "level/planning/entities/NotSupported.h"

namespace Model::Director::Entities {

StepSequence StorageState::InteractAction(MutableContext& ctx, EntityInteractContext&) const {
    TakeIntoHands(ctx, entity_->itemId());
    return {};
}

bool StorageState::HasReadyOrInProductionItem(const Context&, ItemId) const {
    ThrowNotSupported("StorageState", "HasReadyOrInProductionItem");
}

}  // namespace Model::Director::Entities
