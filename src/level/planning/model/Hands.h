#pragma once
// What Zev carries in his two hands.

#include <cstdint>
#include <optional>

#include "common/ItemId.h"
#include "level/planning/model/context/PlanningTypes.h"

namespace Model::Director {

class Hands {
public:
    virtual ~Hands() = default;

    virtual std::optional<ItemId> left() const = 0;
    virtual std::optional<ItemId> right() const = 0;
    virtual int32_t emptyHandsCount() const = 0;
    virtual bool HasEmptyHand() const = 0;
    // count 0, 1 or 2; any other count is an out-of-range error.
    virtual bool HasEmptyHands(int32_t count) const = 0;
    virtual bool Has(ItemId itemId) const = 0;
    // Exactly these two items, in either hand.
    virtual bool HasBoth(ItemId itemId1, ItemId itemId2) const = 0;
    // The left hand is emptied first when both hold the item.
    virtual HandsPtr WithDropOrUseItem(ItemId itemId) const = 0;
    // Into the left hand when it is free, else into the right.
    virtual HandsPtr WithGrabItem(ItemId itemId) const = 0;
};

}  // namespace Model::Director
