/*
 * Gives the neutral answers of a station that hands out nothing: a recipe that is not allowed and
 * a use without steps. Asking about items in production is an error instead.
 */
#include "level/planning/entities/SimpleEntity.h"

#include "foundation/core/Enumerator.h"
#include "foundation/core/EnumeratorExtensions.h"
#include "level/planning/entities/ItemRecipe.h"
#include "level/planning/entities/NotSupported.h"

namespace Model::Director::Entities {

ItemRecipe SimpleEntity::SourceItemFor(ItemId) const { return ItemRecipe::failRecipe; }

// An empty sequence means no wait is played, and neither argument is touched.
StepSequence SimpleEntity::InteractAction(MutableContext&, EntityInteractContext&) const { return {}; }

bool SimpleEntity::HasReadyOrInProductionItem(const Context&, ItemId) const {
    ThrowNotSupported("SimpleEntity", "HasReadyOrInProductionItem");
}

}  // namespace Model::Director::Entities
