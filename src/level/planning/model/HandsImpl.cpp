/*
 * Builds a new pair of hands for each grab or drop and leaves the old one untouched, so states
 * that share it are unaffected. A request the hands cannot meet throws before anything is built.
 */
#include "level/planning/model/HandsImpl.h"

#include <memory>

#include <fmt/format.h>

#include "foundation/core/log/Errors.h"

namespace Model::Director {

// One shared instance is enough for all callers, because hands never change after construction.
HandsPtr HandsImpl::Create() {
    static const HandsPtr empty = std::make_shared<const HandsImpl>(std::nullopt, std::nullopt);
    return empty;
}

// Asks for at least this many free hands: 0 holds even when both are full, and 1 also holds when
// both are free.
bool HandsImpl::HasEmptyHands(int32_t count) const {
    switch (count) {
        case 0: return true;
        case 1: return HasEmptyHand();
        case 2: return !left_ && !right_;
        default:
            throw Core::Utils::ArgumentOutOfRangeError(fmt::format("count must be 0, 1 or 2, got: {0}", count));
    }
}

// Empties one hand only; with the same item in both, the right one keeps its copy.
HandsPtr HandsImpl::WithDropOrUseItem(ItemId itemId) const {
    if (left_ == itemId) return std::make_shared<const HandsImpl>(std::nullopt, right_);
    if (right_ == itemId) return std::make_shared<const HandsImpl>(left_, std::nullopt);
    throw Core::Utils::InvalidOperationError(fmt::format("No such items in hands: {0}", ToString(itemId)));
}

HandsPtr HandsImpl::WithGrabItem(ItemId itemId) const {
    if (!left_) return std::make_shared<const HandsImpl>(itemId, right_);
    if (!right_) return std::make_shared<const HandsImpl>(left_, itemId);
    throw Core::Utils::InvalidOperationError(
        fmt::format("Cannot grab item {0}, all hands are busy", ToString(itemId)));
}

}  // namespace Model::Director
