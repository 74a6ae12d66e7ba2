/*
 * Keeps the pairs in their given order and searches them from the front, by input or by output.
 * Inputs are unique, so the forward lookup has at most one answer; outputs may repeat, so the
 * reverse lookup depends on the order.
 */
#include "level/planning/entities/transform/TransformPairs.h"

#include <fmt/format.h>

#include "foundation/core/log/Errors.h"
#include "level/planning/model/Hands.h"

namespace Model::Director::Entities {

// Compares each input with those before it. Pairs (A, X) and (B, X) are accepted, while (A, X) and
// (A, Y) throw.
TransformPairs::TransformPairs(std::vector<std::pair<ItemId, ItemId>> pairs) : pairs_(std::move(pairs)) {
    for (auto it = pairs_.begin(); it != pairs_.end(); ++it) {
        for (auto before = pairs_.begin(); before != it; ++before) {
            if (before->first == it->first) {
                throw Core::Utils::ArgumentError(
                    fmt::format("Input {0} is paired twice", ToString(it->first)));
            }
        }
    }
}

std::vector<ItemId> TransformPairs::Inputs() const {
    std::vector<ItemId> inputs;
    inputs.reserve(pairs_.size());
    for (const auto& pair : pairs_) inputs.push_back(pair.first);
    return inputs;
}

// Position n belongs to position n of Inputs(), and an output made by two pairs is listed twice.
std::vector<ItemId> TransformPairs::Outputs() const {
    std::vector<ItemId> outputs;
    outputs.reserve(pairs_.size());
    for (const auto& pair : pairs_) outputs.push_back(pair.second);
    return outputs;
}

std::optional<ItemId> TransformPairs::OutputOf(ItemId input) const {
    for (const auto& pair : pairs_) {
        if (pair.first == input) return pair.second;
    }
    return std::nullopt;
}

std::optional<ItemId> TransformPairs::FirstInputFor(ItemId output) const {
    for (const auto& pair : pairs_) {
        if (pair.second == output) return pair.first;
    }
    return std::nullopt;
}

// An empty hand or an item that is no input is passed over, so a left hand with something
// unrelated does not block an input in the right.
ItemId TransformPairs::ChooseHandItem(const Hands& hands) const {
    for (std::optional<ItemId> held : {hands.left(), hands.right()}) {
        if (held && OutputOf(*held)) return *held;
    }
    throw Core::Utils::InvalidOperationError("No item to transform in hands");
}

}  // namespace Model::Director::Entities
