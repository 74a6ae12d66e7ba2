/*
 * Turns a timer's tick counts into running sums of seconds, measured from the given tick.
 */
#include "level/planning/model/guests/GuestTimer.h"

#include "level/planning/model/timings/Timings.h"

namespace Model::Director {

std::array<float, 4> GuestTimer::GetDisplayTimes(const Timings& timings, int32_t t) const {
    // Negative once the timer has started: startTime 10 at tick 14 converts -4 ticks.
    const float start = timings.TicksToSeconds(startTime - t);
    const float greenEnd = start + timings.TicksToSeconds(durations.green);
    const float yellowEnd = greenEnd + timings.TicksToSeconds(durations.yellow);
    const float redEnd = yellowEnd + timings.TicksToSeconds(durations.red);
    return {start, greenEnd, yellowEnd, redEnd};
}

}  // namespace Model::Director
