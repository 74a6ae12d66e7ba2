/*
 * Bundles an item, its timer and the unwanted flag, with no setters, so a changed order means a
 * new object.
 */
#pragma once
// An order as a value.

#include <fmt/format.h>

#include "level/planning/model/guests/Order.h"

namespace Model::Director {

class OrderImpl final : public Order {
public:
    OrderImpl(ItemId itemId, GuestTimer timer, bool unwanted) : itemId_(itemId), timer_(timer), unwanted_(unwanted) {}

    ItemId itemId() const override { return itemId_; }
    const GuestTimer& timer() const override { return timer_; }
    bool unwanted() const override { return unwanted_; }

    std::string ToString() const override {
        // The Director:: qualifier is needed because the member ToString hides the namespace
        // function of that name.
        return fmt::format("Order[{0},{1}{2}]", Director::ToString(itemId_), timer_.startTime,
                           unwanted_ ? ",unwanted" : "");
    }

private:
    ItemId itemId_;
    GuestTimer timer_;
    bool unwanted_;
};

}  // namespace Model::Director
