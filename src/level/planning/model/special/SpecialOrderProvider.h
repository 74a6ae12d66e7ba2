#pragma once
// Decides which guests of a level come with a special order.

#include <cstdint>
#include <map>
#include <memory>

#include "level/planning/scenario/GuestSpecialOrder.h"

namespace Core::Utils {
class Random;
}

namespace Model::Director {

class SpecialOrderProvider {
public:
    virtual ~SpecialOrderProvider() = default;

    // Guest index (0-based, in the level's guest order) to its special order;
    // guests without an entry are ordinary. Draws from the plan's own source, so
    // the number and order of draws are part of the plan.
    virtual std::map<int32_t, Scenario::GuestSpecialOrder> PrepareSpecialOrders(Core::Utils::Random& random,
                                                                               int32_t guestNum,
                                                                               bool forSecondChance,
                                                                               int32_t startGuests) const = 0;
};

using SpecialOrderProviderPtr = std::shared_ptr<const SpecialOrderProvider>;

}  // namespace Model::Director
