#pragma once
// The taxis of the hotel with a taxi stand: guests who leave by taxi line up at
// waiting spots from the transport leave point on, and one taxi at a time comes
// for them in the order they arrived, stops in front of the guest's spot, takes
// the guest and drives off. It lives with the hotel, across levels, and changes
// no level counter.

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "foundation/events/GameEvents.h"
#include "platform/async/Task.h"
#include "platform/math/Vector.h"
#include "platform/scene/Ref.h"
#include "scene/transport/CarObj.h"

namespace World::Hotel::Hotels {
class Hotel_02_RoZaze;
}

namespace Model::GameEvents::Events {
class GuestReadyToLeaveOnTransportEvent;
}

namespace Model::Game {
class WanderingGuestCtl;
}

namespace Model::Game::Transport {

class TaxiCtl : public std::enable_shared_from_this<TaxiCtl> {
public:
    static constexpr float taxiSpeed = 8.0f;  // scene units per second
    // Between a pick-up and the start of the next taxi.
    static constexpr float nextTaxiDelay = 0.5f;

    explicit TaxiCtl(World::Hotel::Hotels::Hotel_02_RoZaze& hotel);
    ~TaxiCtl();
    TaxiCtl(const TaxiCtl&) = delete;
    TaxiCtl& operator=(const TaxiCtl&) = delete;

    // Slot i is the waiting spot i steps to the right of the transport leave point;
    // an empty slot is free.
    std::vector<std::shared_ptr<WanderingGuestCtl>> leavePositions;
    // The slots whose guests wait for a taxi, in the order they arrived.
    std::deque<int32_t> taxiQueue;
    std::vector<Platform::Ref<World::Hotel::Transport::CarObj>> cars;
    // No taxi is on its way to a guest.
    bool canSpawnTaxi = true;

    // The first free spot (a new one after the last when none is free) goes to the guest.
    Platform::Vector3 ChooseNextLeavePosition(const std::shared_ptr<WanderingGuestCtl>& guest);
    // A wanderer of this hotel reached its spot.
    void OnGuestReadyToLeaveOnTransportEvent(const Model::GameEvents::Events::GuestReadyToLeaveOnTransportEvent& ev);
    // The waiting guests are forgotten and every taxi car goes.
    void Destroy();

private:
    Platform::Ref<World::Hotel::Hotels::Hotel_02_RoZaze> hotel;
    Model::GameEvents::GameEvents<Model::GameEvents::Events::GuestReadyToLeaveOnTransportEvent>::HandlerId readyHandler;

    void SpawnTaxi();
    void PickUp(int32_t slot);
    Platform::Task<void> NextTaxiLater();
};

}  // namespace Model::Game::Transport
