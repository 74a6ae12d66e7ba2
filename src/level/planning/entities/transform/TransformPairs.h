#pragma once
// What a transforming station or a conveyor makes of each input: pairs of input
// and output, one pair per input, in the order the station was given them.

#include <optional>
#include <utility>
#include <vector>

#include "common/ItemId.h"
#include "level/planning/model/context/PlanningTypes.h"

namespace Model::Director::Entities {

class TransformPairs {
public:
    TransformPairs() = default;
    // Fails with the argument error "Input {0} is paired twice".
    TransformPairs(std::vector<std::pair<ItemId, ItemId>> pairs);  // NOLINT(google-explicit-constructor)

    const std::vector<std::pair<ItemId, ItemId>>& pairs() const { return pairs_; }
    std::vector<ItemId> Inputs() const;
    std::vector<ItemId> Outputs() const;
    std::optional<ItemId> OutputOf(ItemId input) const;
    // The input of the first pair whose output is the item.
    std::optional<ItemId> FirstInputFor(ItemId output) const;
    // The item of the left hand when it is an input, else that of the right
    // hand; an invalid-operation error "No item to transform in hands" when
    // neither hand holds an input.
    ItemId ChooseHandItem(const Hands& hands) const;

private:
    std::vector<std::pair<ItemId, ItemId>> pairs_;
};

}  // namespace Model::Director::Entities
