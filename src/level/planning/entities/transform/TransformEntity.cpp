/*
 * Lets the hero exchange a held input for its output after a stretch of work. The transform pairs
 * drive both directions: planning looks from the wanted item back to an input, and the work looks
 * from the held input forward to its output.
 */
#include "level/planning/entities/transform/TransformEntity.h"

#include "common/ActiveBoosters.h"
#include "data/tables/Upgrade.h"
#include "foundation/core/Enumerator.h"
#include "foundation/core/EnumeratorExtensions.h"
#include "level/planning/entities/HeroHands.h"
#include "level/planning/entities/NotSupported.h"
#include "level/planning/entities/WorkSteps.h"

namespace Model::Director::Entities {

TransformEntity::TransformEntity(EntityId id, Platform::Vector3 pos, std::optional<Platform::Vector3> checkPos,
                                 TransformPairs transformPairs, const Model::GameData::Upgrade& upgrade,
                                 const Model::Game::ActiveBoosters& boosters)
    : TransformEntity(id, pos, checkPos, std::move(transformPairs), boosters.ApplyTimeBooster(upgrade.time)) {}

// If two inputs make the same item, only the first pair's input is named, though the hero may also
// bring the other.
ItemRecipe TransformEntity::SourceItemFor(ItemId itemId) const {
    const std::optional<ItemId> input = transformPairs_.FirstInputFor(itemId);
    return input ? ItemRecipe::Allowed(*input) : ItemRecipe::NotAllowed();
}

StepSequence TransformEntity::InteractAction(MutableContext& ctx, EntityInteractContext&) const {
    // The callback owns a shared pointer to the station, which keeps it alive until the work ends.
    return WorkThen(ctx, time_, [self = SharedAs<TransformEntity>()](MutableContext& context) {
        // The input is chosen when the work is over, from the hands as they are then.
        const ItemId input = self->transformPairs_.ChooseHandItem(*context.hands());
        // Using up the input first frees a hand for the output, which matters when both hands are
        // full.
        UseUpFromHands(context, input);
        // The output is read without a check because ChooseHandItem only returns an item that has
        // one.
        TakeIntoHands(context, *self->transformPairs_.OutputOf(input));
    });
}

bool TransformEntity::HasReadyOrInProductionItem(const Context&, ItemId) const {
    ThrowNotSupported("TransformEntity", "HasReadyOrInProductionItem");
}

}  // namespace Model::Director::Entities
