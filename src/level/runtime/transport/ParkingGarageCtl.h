#pragma once
// The garage of the hotel with valet parking: the guests whose cars Zev parked
// wait at the parking's leave point for them, and the garage lets the cars out
// one at a time, 3 seconds apart, in the order the guests came, its barrier open
// while they leave. It lives with the hotel, across levels.

#include <deque>
#include <functional>
#include <memory>

#include "platform/async/Task.h"
#include "platform/scene/Ref.h"

namespace World::Hotel::Hotels {
class HotelObj;
}

namespace World::Hotel::Entities {
class ValetParkingObj;
}

namespace Model::Game::Transport {

class ParkingGarageCtl : public std::enable_shared_from_this<ParkingGarageCtl> {
public:
    static constexpr float garageCarOutCooldown = 3.0f;  // seconds

    ParkingGarageCtl(World::Hotel::Hotels::HotelObj& hotel, World::Hotel::Entities::ValetParkingObj& parkingObj);

    // One release action per guest waiting for its car.
    std::deque<std::function<void()>> guestLeaveQueue;
    bool active = true;
    bool queueLoopRunning = false;

    // Queues the release (the car drives out when it runs) and starts the loop when
    // it does not run. The loop keeps the garage alive until it ends.
    void AddGuestLeave(std::function<void()> onLeave);
    // The loop ends after its current wait and closes the barrier; queued releases
    // stay unrun.
    void Destroy() { active = false; }

private:
    Platform::Ref<World::Hotel::Hotels::HotelObj> hotel;
    Platform::Ref<World::Hotel::Entities::ValetParkingObj> parkingObj;

    Platform::Task<void> ReleaseLoop();
};

}  // namespace Model::Game::Transport
