#pragma once
// The order a guest waits for.

#include <string>

#include "common/ItemId.h"
#include "level/planning/model/guests/GuestTimer.h"

namespace Model::Director {

class Order {
public:
    virtual ~Order() = default;

    virtual ItemId itemId() const = 0;
    virtual const GuestTimer& timer() const = 0;
    // Not in the guest's plan.
    virtual bool unwanted() const = 0;

    virtual std::string ToString() const = 0;
};

}  // namespace Model::Director
