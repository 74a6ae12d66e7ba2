/*
 * Returns an empty map whatever the arguments and leaves the random source untouched, so it shifts
 * no later draw of the plan.
 */
#pragma once
// No guest gets a special order.

#include "level/planning/model/special/SpecialOrderProvider.h"

namespace Model::Director {

class NoSpecialOrders final : public SpecialOrderProvider {
public:
    std::map<int32_t, Scenario::GuestSpecialOrder> PrepareSpecialOrders(Core::Utils::Random&, int32_t, bool,
                                                                       int32_t) const override {
        return {};
    }
};

}  // namespace Model::Director
