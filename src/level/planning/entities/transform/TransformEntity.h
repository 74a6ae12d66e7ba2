#pragma once
// A station that turns the item the hero brings into another while he works at
// it: a kitchen turning chicken into a dish, a table adding waffles to a coffee.

#include <cstdint>

#include "level/planning/entities/SelfStateEntity.h"
#include "level/planning/entities/transform/TransformPairs.h"

namespace Model::GameData {
class Upgrade;
}
namespace Model::Game {
struct ActiveBoosters;
}

namespace Model::Director::Entities {

class TransformEntity final : public SelfStateEntity {
public:
    TransformEntity(EntityId id, Platform::Vector3 pos, std::optional<Platform::Vector3> checkPos,
                    TransformPairs transformPairs, int32_t time)
        : SelfStateEntity(id, pos, checkPos), transformPairs_(std::move(transformPairs)), time_(time) {}
    // The work time is the upgrade's, shortened by the timer booster.
    TransformEntity(EntityId id, Platform::Vector3 pos, std::optional<Platform::Vector3> checkPos,
                    TransformPairs transformPairs, const Model::GameData::Upgrade& upgrade,
                    const Model::Game::ActiveBoosters& boosters);

    const TransformPairs& transformPairs() const { return transformPairs_; }
    int32_t time() const { return time_; }

    // The hero must hold the input of the first pair that makes the item.
    ItemRecipe SourceItemFor(ItemId itemId) const override;
    std::vector<ItemId> ProducesItems() const override { return transformPairs_.Outputs(); }
    std::vector<ItemId> ConsumesItems() const override { return transformPairs_.Inputs(); }

    // The hero works for the work time; then the input in his hand (the left
    // one first) becomes its output.
    StepSequence InteractAction(MutableContext& ctx, EntityInteractContext& r) const override;
    std::optional<int32_t> WaitForItemGenerated(const Context&) const override { return 0; }
    // Not supported.
    bool HasReadyOrInProductionItem(const Context& ctx, ItemId itemId) const override;

private:
    TransformPairs transformPairs_;
    int32_t time_;
};

}  // namespace Model::Director::Entities
