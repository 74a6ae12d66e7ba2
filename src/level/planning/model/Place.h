#pragma once
// A place where a guest stays or is served: a room, an order place or a sleep
// capsule. Places are immutable values; a With... operation gives the changed
// place, which the context stores back in place of the old one.

#include <cstdint>
#include <optional>
#include <string>

#include "level/planning/model/context/PlanningTypes.h"

namespace Model::Director {

class Place {
public:
    virtual ~Place() = default;

    virtual int32_t id() const = 0;
    virtual MutableContext& ctx() const = 0;
    virtual bool isCheckinable() const = 0;
    virtual bool isOrderable() const = 0;
    virtual bool isSleepCapsule() const = 0;
    virtual bool isClean() const = 0;
    virtual bool isOccupied() const = 0;
    virtual bool isGuestOrder() const = 0;
    virtual bool isDirty() const = 0;
    virtual bool hasGuest() const = 0;
    // Null when the place has no guest.
    virtual const GuestPtr& guest() const = 0;
    // Null when no order is waiting.
    virtual const OrderPtr& order() const = 0;
    virtual std::optional<int32_t> luggageDropTime() const = 0;
    virtual std::optional<int32_t> occupiedTime() const = 0;
    virtual std::optional<int32_t> checkOutTime() const = 0;
    virtual std::optional<int32_t> lastOrderCompleteTime() const = 0;
    virtual bool canGuestOrderNow() const = 0;
    virtual std::optional<int32_t> newOrderEarliestTime() const = 0;
    virtual std::optional<int32_t> cooldownBeforeNewOrder() const = 0;

    virtual PlacePtr WithClean() const = 0;
    virtual PlacePtr WithCheckingInAndOccupied(const GuestPtr& guest, int32_t occupiedTime,
                                               std::optional<int32_t> luggageDropTime) const = 0;
    virtual PlacePtr WithOccupiedAfterOrder() const = 0;
    virtual PlacePtr WithGuestOrderState(bool unwanted) const = 0;
    virtual PlacePtr WithDirty() const = 0;
    virtual PlacePtr WithDirtyNoCheck() const = 0;
    // The same place in another context.
    virtual PlacePtr Clone(MutableContext& ctx) const = 0;
    virtual std::string GetStateString() const = 0;
};

class Room : public Place {
public:
    virtual RoomState roomState() const = 0;
};

class OrderPlace : public Place {
public:
    virtual OrderPlaceState placeState() const = 0;
};

class SleepCapsule : public Place {
public:
    virtual SleepCapsuleState state() const = 0;
};

}  // namespace Model::Director
