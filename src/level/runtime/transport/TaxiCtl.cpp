/*
 * Takes each guest from a reserved waiting spot to a pick-up by a car that slides along x.
 * ChooseNextLeavePosition reserves a slot, the ready event queues that slot's index, and SpawnTaxi
 * builds a tween sequence that stops at the slot, calls PickUp and drives on to the end point.
 * PickUp empties the slot and then either raises canSpawnTaxi or schedules the next ride. While
 * that flag is down, a guest who becomes ready is only queued.
 */
#include "level/runtime/transport/TaxiCtl.h"

#include <algorithm>
#include <cmath>

#include "foundation/core/log/Requirements.h"
#include "foundation/engine/TweenKeeper.h"
#include "foundation/events/EventsLevel.h"
#include "level/runtime/guests/WanderingGuestCtl.h"
#include "level/runtime/transport/HotelWaits.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UITemplates.h"
#include "scene/hotels/Hotel_02_RoZaze.h"
#include "scene/queue/GuestSimpleQueueInfo.h"
#include "scene/transport/TransportComponents.h"

namespace Model::Game::Transport {

using Model::GameEvents::Events::GuestReadyToLeaveOnTransportEvent;
using World::Hotel::Transport::CarObj;
using Channel = Model::GameEvents::GameEvents<GuestReadyToLeaveOnTransportEvent>;

TaxiCtl::TaxiCtl(World::Hotel::Hotels::Hotel_02_RoZaze& roZaze) : hotel(&roZaze) {
    readyHandler = Channel::Add([this](const GuestReadyToLeaveOnTransportEvent& ev) { OnGuestReadyToLeaveOnTransportEvent(ev); });
}

// The handler captures a raw this, so it has to be removed before the object goes.
TaxiCtl::~TaxiCtl() { Channel::Remove(readyHandler); }

Platform::Vector3 TaxiCtl::ChooseNextLeavePosition(const std::shared_ptr<WanderingGuestCtl>& guest) {
    Platform::Vector3 position = hotel->guestTransportLeavePoint->position();
    // Free slots are refilled in place and not erased, because the indices in taxiQueue and in a
    // ride under way must keep naming the same spot.
    for (auto& slot : leavePositions) {
        if (!slot) {
            slot = guest;
            return position;
        }
        position = position + World::Hotel::Queue::GuestSimpleQueueInfo::guestQueueStepRight;
    }
    // With slots 0 and 1 taken, position has moved two steps by now, which matches the new index
    // 2.
    leavePositions.push_back(guest);
    return position;
}

void TaxiCtl::OnGuestReadyToLeaveOnTransportEvent(const GuestReadyToLeaveOnTransportEvent& ev) {
    WanderingGuestCtl* guest = ev.guest.Get();
    if (!guest) return;
    const auto slot = std::find_if(leavePositions.begin(), leavePositions.end(),
                                   [guest](const std::shared_ptr<WanderingGuestCtl>& s) { return s.get() == guest; });
    // A guest of another hotel's taxi.
    if (slot == leavePositions.end()) return;
    guest->SetWait(Model::Director::GuestTimerState::green);
    taxiQueue.push_back(static_cast<int32_t>(slot - leavePositions.begin()));
    if (canSpawnTaxi) SpawnTaxi();
}

void TaxiCtl::SpawnTaxi() {
    if (taxiQueue.empty() || !hotel) return;
    canSpawnTaxi = false;
    const int32_t slot = taxiQueue.front();
    taxiQueue.pop_front();
    World::Hotel::Hotels::Hotel_02_RoZaze& roZaze = *hotel;
    Platform::Transform* container = roZaze.taxiContainer ? roZaze.taxiContainer.Get() : &roZaze.transform();
    const Platform::Vector3 start = roZaze.taxiCarStartPoint->position();
    World::Hotel::Transport::CarTemplateRegistry();
    Platform::GameObject& object =
        Platform::UITemplates::Instantiate(World::Hotel::Hotels::Hotel_02_RoZaze::taxiCarTemplate, container);
    object.transform().SetPosition(start);
    CarObj& car = *Core::Utils::Requirements::RequireNotNull(object.GetComponent<CarObj>(), "The taxi template has no CarObj");
    cars.emplace_back(&car);
    const Platform::Ref<CarObj> taxi(&car);
    // One unit of x per slot: with the leave point at x 10, slot 2 gives a stop at 12.
    const float stopX = roZaze.guestTransportLeavePoint->position().x + 1.0f * static_cast<float>(slot);
    const float endX = roZaze.taxiCarEndPoint->position().x;
    // Getter and setter check the Ref on each call, since Destroy can remove the car while its
    // tweens are still in the sequence.
    const auto x = [taxi] { return taxi ? taxi->transform().position().x : 0.0f; };
    const auto setX = [taxi](float value) {
        if (!taxi) return;
        Platform::Vector3 position = taxi->transform().position();
        position.x = value;
        taxi->transform().SetPosition(position);
    };
    Platform::TweenManager& tweens = Platform::TweenManager::Main();
    Platform::Sequence ride = Core::Utils::Engine::TweenKeeper::Sequence(roZaze);
    // Distance over speed: a run of 16 units takes 2 seconds, and abs keeps the duration positive
    // in either direction.
    ride.Append(tweens.To<float>(x, setX, stopX, std::abs(stopX - start.x) / taxiSpeed).SetEase(Platform::Ease::outSine));
    // Held weakly, so a ride does not keep the controller alive. Without it the pick-up is
    // skipped, but the last callback still removes the car.
    const std::weak_ptr<TaxiCtl> weak = weak_from_this();
    ride.AppendCallback([weak, slot] {
        if (const auto self = weak.lock()) self->PickUp(slot);
    });
    ride.Append(tweens.To<float>(x, setX, endX, std::abs(endX - stopX) / taxiSpeed).SetEase(Platform::Ease::inSine));
    ride.AppendCallback([weak, taxi] {
        if (const auto self = weak.lock()) self->cars.erase(std::remove(self->cars.begin(), self->cars.end(), taxi), self->cars.end());
        if (taxi) Platform::GameObject::Destroy(&taxi->gameObject());
    });
}

void TaxiCtl::PickUp(int32_t slot) {
    if (slot < static_cast<int32_t>(leavePositions.size())) {
        auto& waiting = leavePositions[static_cast<size_t>(slot)];
        if (waiting) waiting->Destroy();
        waiting.reset();
    }
    if (taxiQueue.empty()) {
        canSpawnTaxi = true;
        return;
    }
    // canSpawnTaxi stays false through the delay, so a guest who gets ready meanwhile joins the
    // queue and does not start a second taxi.
    NextTaxiLater().Forget(Platform::CancelReport::ignore);
}

Platform::Task<void> TaxiCtl::NextTaxiLater() {
    const std::shared_ptr<TaxiCtl> self = shared_from_this();
    co_await HotelWaits::WaitForSecondsTask(*hotel, nextTaxiDelay);
    self->SpawnTaxi();
}

void TaxiCtl::Destroy() {
    taxiQueue.clear();
    for (const auto& car : cars) {
        if (car) Platform::GameObject::Destroy(&car->gameObject());
    }
}

}  // namespace Model::Game::Transport
