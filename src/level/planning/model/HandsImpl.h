/*
 * Stores each hand as an optional item, where no value means a free hand, and answers questions by
 * comparing those two fields. The operations that change what is carried return a new object.
 */
#pragma once
// Zev's hands as a value.

#include "level/planning/model/Hands.h"

namespace Model::Director {

class HandsImpl final : public Hands {
public:
    HandsImpl(std::optional<ItemId> left, std::optional<ItemId> right) : left_(left), right_(right) {}
    // Two free hands.
    static HandsPtr Create();

    std::optional<ItemId> left() const override { return left_; }
    std::optional<ItemId> right() const override { return right_; }
    int32_t emptyHandsCount() const override { return (left_ ? 0 : 1) + (right_ ? 0 : 1); }
    bool HasEmptyHand() const override { return !left_ || !right_; }
    bool HasEmptyHands(int32_t count) const override;
    // A free hand equals no item, so it needs no separate test.
    bool Has(ItemId itemId) const override { return left_ == itemId || right_ == itemId; }
    bool HasBoth(ItemId itemId1, ItemId itemId2) const override {
        // Both orders are tried. Asking for the same item twice requires it in both hands, not
        // just one.
        return (left_ == itemId1 && right_ == itemId2) || (left_ == itemId2 && right_ == itemId1);
    }
    HandsPtr WithDropOrUseItem(ItemId itemId) const override;
    HandsPtr WithGrabItem(ItemId itemId) const override;

private:
    std::optional<ItemId> left_;
    std::optional<ItemId> right_;
};

}  // namespace Model::Director
