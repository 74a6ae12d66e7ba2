/*
 * Takes the stockpile's item out of the hero's hands without any steps. The count is not touched
 * here; it changes in UpdateAfterInteraction.
 */
#include "level/planning/entities/storage/StockpileState.h"

#include "foundation/core/Enumerator.h"
#include "foundation/core/EnumeratorExtensions.h"
#include "level/planning/entities/HeroHands.h"
#include "level/planning/entities/NotSupported.h"

namespace Model::Director::Entities {

StepSequence StockpileState::InteractAction(MutableContext& ctx, EntityInteractContext&) const {
    UseUpFromHands(ctx, entity_->itemId());
    return {};
}

bool StockpileState::HasReadyOrInProductionItem(const Context&, ItemId) const {
    ThrowNotSupported("StockpileState", "HasReadyOrInProductionItem");
}

}  // namespace Model::Director::Entities
