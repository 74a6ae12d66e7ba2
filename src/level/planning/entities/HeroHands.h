#pragma once
// The changes a station use makes to the hero's hands.

#include "level/planning/model/Hands.h"
#include "level/planning/model/context/MutableContext.h"

namespace Model::Director::Entities {

// Into the left hand when it is free, else into the right.
inline void TakeIntoHands(MutableContext& ctx, ItemId itemId) {
    ctx.UpdateHands([itemId](const HandsPtr& hands) { return hands->WithGrabItem(itemId); });
}

// From the left hand first when both hold the item.
inline void UseUpFromHands(MutableContext& ctx, ItemId itemId) {
    ctx.UpdateHands([itemId](const HandsPtr& hands) { return hands->WithDropOrUseItem(itemId); });
}

}  // namespace Model::Director::Entities
