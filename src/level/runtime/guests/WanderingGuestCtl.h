#pragma once
// A guest figure that has left the level's logic: it only takes the view out of
// the hotel, on foot, by car or by taxi, and then destroys the view and its car.
// Nobody ticks it; the walk in progress, the garage's queue or the taxi's waiting
// spots hold it.

#include <memory>

#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "scene/characters/GuestObj.h"
#include "scene/transport/CarWithDriverObj.h"

namespace World::Hotel::Hotels {
class HotelObj;
}

namespace Model::Game::Guest {
class GuestCtl;
}

namespace Model::Game {

class WanderingGuestCtl final : public Platform::Object, public std::enable_shared_from_this<WanderingGuestCtl> {
public:
    // Hides the view's lose-reason highlight. The car is the guest's own (valet
    // parking); the speed is the one it drives at.
    WanderingGuestCtl(World::Hotel::Hotels::HotelObj* hotel, World::Hotel::Characters::GuestObj* guest,
                      World::Hotel::Transport::CarWithDriverObj* car, float carSpeed);

    Platform::Ref<World::Hotel::Hotels::HotelObj> hotel;
    Platform::Ref<World::Hotel::Characters::GuestObj> guest;
    Platform::Ref<World::Hotel::Transport::CarWithDriverObj> car;
    float carSpeed;

    // By car from the garage when the guest's car was parked there, by car from
    // the street otherwise; a side guest that sits by its seat's leave script; on
    // foot to a random leave point.
    void LeaveHotel(const Guest::GuestCtl& leaving, World::Hotel::Characters::GuestMoveMood mood, bool byCar);
    // Happily to a waiting spot of the hotel's taxi; there it tells that it is ready.
    void LeaveHotelByTaxi();
    void SetWait(Model::Director::GuestTimerState timerState);
    // The view and the car, those that still exist.
    void Destroy();

private:
    void LeaveOnFoot(World::Hotel::Characters::GuestMoveMood mood);
    void LeaveByCarFromGarage(World::Hotel::Characters::GuestMoveMood mood);
    void LeaveByCarFromStreet();
    // Into the car where it stands, then along the path; gone at its end.
    void DriveAway(const std::vector<Platform::Vector3>& path);
    World::Hotel::Characters::GuestPath PathToEnd(std::vector<Platform::Vector3> points,
                                                  std::optional<World::Hotel::Characters::GuestMoveMood> mood);
};

}  // namespace Model::Game
