/*
 * Works in two stages on one random source: first a count of guests for each range, in list order,
 * then one selection of guests as large as the counts' sum. The orders are dealt out along that
 * selection, so reordering the ranges or the stages changes the plan.
 */
#include "level/planning/model/special/MinMaxSpecialOrders.h"

#include <algorithm>

#include "foundation/core/Random.h"
#include "foundation/core/RandomUtils.h"

namespace Model::Director {

std::map<int32_t, Scenario::GuestSpecialOrder> MinMaxSpecialOrders::PrepareSpecialOrders(
    Core::Utils::Random& random, int32_t guestNum, bool forSecondChance, int32_t startGuests) const {
    std::map<int32_t, Scenario::GuestSpecialOrder> orders;
    if (forSecondChance) return orders;

    // No draw once every guest has an order.
    std::vector<int32_t> counts;
    counts.reserve(orderRanges.size());
    int32_t left = guestNum;
    for (const OrderRange& orderRange : orderRanges) {
        int32_t count = 0;
        if (left >= 1) {
            // Clamping to left keeps the counts' sum within guestNum: with 5 guests left, a draw
            // of 7 gives 5.
            count = std::clamp(random.Next(orderRange.range.min, orderRange.range.max + 1), 0, left);
        }
        counts.push_back(count);
        left -= count;
    }

    const int32_t total = guestNum - left;
    const int32_t pool = ignoreStartGuests ? guestNum - startGuests : guestNum;
    const int32_t offset = ignoreStartGuests ? startGuests : 0;

    // With counts 2, 0, 1 the third drawn guest skips the second range.
    std::size_t cursor = 0;
    for (int32_t drawn : Core::Utils::RandomUtils::SelectRandomItems(random, pool, total)) {
        while (cursor < counts.size() && counts[cursor] == 0) ++cursor;
        if (cursor == counts.size()) break;
        --counts[cursor];
        orders[drawn + offset] = orderRanges[cursor].order;
    }
    return orders;
}

}  // namespace Model::Director
