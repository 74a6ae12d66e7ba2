#pragma once
// A guest orders, at a given tick, something the ideal player will not serve;
// the order runs out by itself.

#include <cstdint>
#include <string>

#include "common/ItemId.h"
#include "level/planning/model/BackgroundAct.h"

namespace Model::Director::Actions {

class GuestUnwantedOrderBgAct final : public BackgroundAct {
public:
    GuestUnwantedOrderBgAct(ItemId itemId, int32_t placeId, int32_t orderTime)
        : itemId(itemId), placeId(placeId), orderTime(orderTime) {}

    // Waits until orderTime, then opens the order and is done.
    bool ExecuteTick(MutableContext& ctx) override;
    std::string ToString() const override;
    // Whether the guest opened the order: an act whose action ended before its tick
    // never does, and the guest's item is then served as a planned order.
    bool opened() const { return opened_; }

    // The guest's next item when the act was made.
    const ItemId itemId;
    const int32_t placeId;
    const int32_t orderTime;

private:
    bool opened_ = false;
};

}  // namespace Model::Director::Actions
