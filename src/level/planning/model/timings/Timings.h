/*
 * Gives planning code one place to ask how long things take, with the figures themselves left to
 * the implementation. Moves are computed on demand from points or paths through the distance
 * calculator, while the other figures take no position. Work and pauses are single tick counts;
 * waits of guests come as GuestTimerDurations with a green, a yellow and a red phase.
 */
#pragma once
// Every duration of a level in ticks (10 per second) and every speed in scene
// units per second.

#include <cstdint>
#include <span>

#include "foundation/core/IntRange.h"
#include "level/planning/model/guests/GuestTimer.h"
#include "level/planning/model/timings/DistanceCalculator.h"
#include "platform/math/Vector.h"

namespace Model::Director {

class Timings {
public:
    virtual ~Timings() = default;

    // TimingsImpl returns a reference to the calculator it holds, so do not keep it longer than
    // the timings.
    virtual const DistanceCalculator& distanceCalculator() const = 0;
    virtual int32_t ticksPerSecond() const = 0;
    virtual float TicksToSeconds(int32_t ticks) const = 0;
    virtual int32_t timeLimit() const = 0;
    virtual float zevSpeed() const = 0;
    // Rounded up to whole ticks: in TimingsImpl 10 units at speed 8 are 12.5 ticks, so 13.
    virtual int32_t ZevRunTime(Platform::Vector3 a, Platform::Vector3 b) const = 0;
    // Not rounded.
    virtual float ZevRunTimeSeconds(Platform::Vector3 a, Platform::Vector3 b) const = 0;
    virtual int32_t cleanRoomTime() const = 0;
    virtual int32_t valetParkingTime() const = 0;
    virtual float zidudiSpeed() const = 0;
    virtual int32_t lightUpFireplace() const = 0;
    virtual GuestTimerDurations show() const = 0;
    virtual Core::Utils::IntRange showDuration() const = 0;
    virtual int32_t failShowRestartCooldown() const = 0;
    virtual int32_t souvenirSell() const = 0;
    virtual int32_t activateSleepCapsule() const = 0;
    virtual float guestSpeed() const = 0;
    virtual int32_t GuestWalkTime(Platform::Vector3 a, Platform::Vector3 b) const = 0;
    // The path's first point is its start.
    virtual int32_t GuestWalkTime(std::span<const Platform::Vector3> path) const = 0;
    // Uses the car's speed, not the walking speed. In TimingsImpl 10 units take 20 ticks by car at
    // speed 5 and 34 on foot at speed 3. A path of fewer than two points takes 0.
    virtual int32_t GuestDriveTime(std::span<const Platform::Vector3> path) const = 0;
    virtual int32_t cooldownAfterOccupied() const = 0;
    virtual int32_t cooldownAfterOrder() const = 0;
    virtual int32_t guestSpawnCooldownMin() const = 0;
    virtual int32_t guestSpawnCooldownMax() const = 0;
    virtual int32_t guestSleepTime() const = 0;
    virtual int32_t checkOutAfterLastOrderTime() const = 0;
    virtual int32_t maxDelayInsideDoubleOrder() const = 0;
    virtual int32_t maxDelayToUnwantedOrder() const = 0;
    // A colour beyond the hotel's room kinds is an out-of-range error.
    virtual GuestTimerDurations RoomOrder(int32_t roomColor) const = 0;
    virtual GuestTimerDurations placeOrder() const = 0;
    virtual GuestTimerDurations reception() const = 0;
    // TimingsImpl returns default-constructed durations here when the level lacks the upgrade, and
    // does the same for parking, show, souvenirRack and photoCamera.
    virtual GuestTimerDurations taxi() const = 0;
    virtual int32_t thawing() const = 0;
    virtual int32_t avgPauseAfterThawing() const = 0;
    virtual GuestTimerDurations parking() const = 0;
    virtual float guestCarSpeed() const = 0;
    virtual GuestTimerDurations souvenirRack() const = 0;
    virtual int32_t sleepInCapsule() const = 0;
    virtual int32_t climbsOutOfCapsule() const = 0;
    virtual int32_t dropLuggage() const = 0;
    virtual GuestTimerDurations photoCamera() const = 0;
    virtual int32_t photoCameraTime() const = 0;
};

}  // namespace Model::Director
