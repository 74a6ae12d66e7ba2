#pragma once
// For each range, a random number of guests within it, chosen at random, get
// that range's order; the first drawn guests get the first range's order. Never
// for a second chance.

#include <vector>

#include "foundation/core/IntRange.h"
#include "level/planning/model/special/SpecialOrderProvider.h"

namespace Model::Director {

class MinMaxSpecialOrders final : public SpecialOrderProvider {
public:
    struct OrderRange {
        Scenario::GuestSpecialOrder order{};
        Core::Utils::IntRange range;
    };

    // ignoreStartGuests keeps the guests present at the level's start free of
    // special orders.
    MinMaxSpecialOrders(std::vector<OrderRange> orderRanges, bool ignoreStartGuests)
        : orderRanges(std::move(orderRanges)), ignoreStartGuests(ignoreStartGuests) {}
    MinMaxSpecialOrders(Scenario::GuestSpecialOrder order, Core::Utils::IntRange range, bool ignoreStartGuests)
        : orderRanges{OrderRange{order, range}}, ignoreStartGuests(ignoreStartGuests) {}

    std::map<int32_t, Scenario::GuestSpecialOrder> PrepareSpecialOrders(Core::Utils::Random& random,
                                                                       int32_t guestNum, bool forSecondChance,
                                                                       int32_t startGuests) const override;

    const std::vector<OrderRange> orderRanges;
    const bool ignoreStartGuests;
};

}  // namespace Model::Director
