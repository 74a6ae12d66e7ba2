/*
 * Hands out its item on the spot: the interaction puts it into the hero's hands and returns no
 * steps, and no stock is counted down.
 */
#include "level/planning/entities/providers/UnlimitedProviderEntity.h"

#include "foundation/core/Enumerator.h"
#include "foundation/core/EnumeratorExtensions.h"
#include "level/planning/entities/HeroHands.h"
#include "level/planning/entities/NotSupported.h"

namespace Model::Director::Entities {

StepSequence UnlimitedProviderEntity::InteractAction(MutableContext& ctx, EntityInteractContext&) const {
    TakeIntoHands(ctx, itemId_);
    return {};
}

bool UnlimitedProviderEntity::HasReadyOrInProductionItem(const Context&, ItemId) const {
    ThrowNotSupported("UnlimitedProviderEntity", "HasReadyOrInProductionItem");
}

}  // namespace Model::Director::Entities
