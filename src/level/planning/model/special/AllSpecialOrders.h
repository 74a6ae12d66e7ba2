/*
 * Builds a map from guest index to order, filling it completely or leaving it empty; the random
 * source and the last argument play no part.
 */
#pragma once
// Every guest gets the same special order; second-chance guests only when asked.

#include "level/planning/model/special/SpecialOrderProvider.h"

namespace Model::Director {

class AllSpecialOrders final : public SpecialOrderProvider {
public:
    AllSpecialOrders(Scenario::GuestSpecialOrder order, bool includeSecondChance)
        : order(order), includeSecondChance(includeSecondChance) {}

    std::map<int32_t, Scenario::GuestSpecialOrder> PrepareSpecialOrders(Core::Utils::Random&, int32_t guestNum,
                                                                       bool forSecondChance,
                                                                       int32_t) const override {
        std::map<int32_t, Scenario::GuestSpecialOrder> orders;
        if (forSecondChance && !includeSecondChance) return orders;
        // Keys rise from 0, so the end hint makes each insertion cheap. A guestNum of 3 fills keys
        // 0, 1 and 2; zero or less leaves the map empty.
        for (int32_t i = 0; i < guestNum; ++i) orders.emplace_hint(orders.end(), i, order);
        return orders;
    }

    const Scenario::GuestSpecialOrder order;
    const bool includeSecondChance;
};

}  // namespace Model::Director
