/*
 * Runs queued release actions one after another from a single coroutine, with a fixed wait after
 * each. Adding an action starts the coroutine when none is running; otherwise the running one
 * reaches the new entry by itself.
 */
#include "level/runtime/transport/ParkingGarageCtl.h"

#include "level/runtime/transport/HotelWaits.h"
#include "scene/entities/ValetParkingObj.h"
#include "scene/hotels/HotelObj.h"

namespace Model::Game::Transport {

ParkingGarageCtl::ParkingGarageCtl(World::Hotel::Hotels::HotelObj& hotelObj, World::Hotel::Entities::ValetParkingObj& parking)
    : hotel(&hotelObj), parkingObj(&parking) {}

void ParkingGarageCtl::AddGuestLeave(std::function<void()> onLeave) {
    guestLeaveQueue.push_back(std::move(onLeave));
    if (!queueLoopRunning) ReleaseLoop().Forget(Platform::CancelReport::ignore);
}

Platform::Task<void> ParkingGarageCtl::ReleaseLoop() {
    const std::shared_ptr<ParkingGarageCtl> self = shared_from_this();
    queueLoopRunning = true;
    // Whatever ends the loop (also an error or the hotel's end) lets the next guest start one.
    struct Running {
        ParkingGarageCtl& garage;
        // Declared after self, so this destructor runs while self still holds the garage. The
        // early return below passes through it too.
        ~Running() {
            garage.queueLoopRunning = false;
            if (garage.parkingObj) garage.parkingObj->OpenCloseBarrierFor(&garage, false);
        }
    } running{*self};
    if (guestLeaveQueue.empty() || !active || !hotel) co_return;
    if (parkingObj) parkingObj->OpenCloseBarrierFor(this, true);
    while (!guestLeaveQueue.empty() && active) {
        const std::function<void()> release = guestLeaveQueue.front();
        release();
        co_await HotelWaits::WaitForSecondsTask(*hotel, garageCarOutCooldown);
        // An action added 1 second into the wait runs 2 seconds later, in the next round.
        guestLeaveQueue.pop_front();
    }
}

}  // namespace Model::Game::Transport
