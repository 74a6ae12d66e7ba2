/*
 * Takes a guest's figure out of the hotel once the level has let go of it, and destroys the figure
 * and its car at the end of the way. The walks and drives to the exit end in a path whose callback
 * calls Destroy; the taxi route ends in an event that says the guest is ready. The callbacks hold
 * a shared pointer to the controller, so the movement keeps it alive, and a shared_ptr must
 * already own the controller when a route starts.
 */
#include "level/runtime/guests/WanderingGuestCtl.h"

#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEvents.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/guests/GuestMoveScenario.h"
#include "level/runtime/transport/ParkingGarageCtl.h"
#include "level/runtime/transport/TaxiCtl.h"
#include "platform/scene/GameObject.h"
#include "scene/hotels/HotelObj.h"
#include "scene/hotels/Hotel_02_RoZaze.h"
#include "scene/hotels/Hotel_04_RovOvaraz.h"

namespace Model::Game {

using World::Hotel::Characters::GuestMoveMood;
using World::Hotel::Characters::GuestPath;
using Model::GameEvents::Events::GuestReadyToLeaveOnTransportEvent;

WanderingGuestCtl::WanderingGuestCtl(World::Hotel::Hotels::HotelObj* hotelObj, World::Hotel::Characters::GuestObj* view,
                                     World::Hotel::Transport::CarWithDriverObj* ownCar, float driveSpeed)
    : hotel(hotelObj), guest(view), car(ownCar), carSpeed(driveSpeed) {
    if (guest) guest->SetLoseReasonHighlightElementActive(false);
}

// The branches go from the most special way out to the plainest. A guest told to leave by car
// whose car no longer exists falls through to its leave script or to the walk. The script branch
// needs a leave point as its goal; without one the figure goes at once, as no path would ever end
// and remove it.
void WanderingGuestCtl::LeaveHotel(const Guest::GuestCtl& leaving, GuestMoveMood mood, bool byCar) {
    if (!guest || !hotel) {
        Destroy();
        return;
    }
    if (byCar && car && leaving.valet.carWasParkedInGarage) {
        LeaveByCarFromGarage(mood);
    } else if (byCar && car) {
        LeaveByCarFromStreet();
    } else if (const std::shared_ptr<Guest::GuestMoveScenario> scenario = leaving.LeaveScenario()) {
        if (hotel->guestLeavePoints.empty()) {
            Destroy();
            return;
        }
        guest->Show(true);
        scenario->PlayNoGame(*guest, PathToEnd({hotel->GetRandomGuestLeavePoint()}, mood));
    } else {
        LeaveOnFoot(mood);
    }
}

GuestPath WanderingGuestCtl::PathToEnd(std::vector<Platform::Vector3> points, std::optional<GuestMoveMood> mood) {
    GuestPath path(std::move(points), mood);
    // The callback's strong pointer is what keeps the controller until the path ends. A weak one
    // could be gone by then, and the figure would stay in the scene.
    std::shared_ptr<WanderingGuestCtl> self = shared_from_this();
    path.callbackAfterMove = [self] { self->Destroy(); };
    return path;
}

void WanderingGuestCtl::LeaveOnFoot(GuestMoveMood mood) {
    if (hotel->guestLeavePoints.empty()) {
        Destroy();
        return;
    }
    guest->Show(true);
    guest->SetPath(PathToEnd({hotel->GetRandomGuestLeavePoint()}, mood), true);
}

void WanderingGuestCtl::LeaveByCarFromGarage(GuestMoveMood mood) {
    const auto positions = hotel->GetEntityInfo().valetParkingPositions;
    guest->Show(true);
    GuestPath toParking(positions.guestLeaveParkingPos, mood);
    std::shared_ptr<WanderingGuestCtl> self = shared_from_this();
    // The drive-out path is copied into the callback because positions is a local that is gone
    // when the walk ends. With a garage the drive waits until the garage runs the callback; in a
    // hotel without one it starts at once.
    toParking.callbackAfterMove = [self, driveOut = positions.carDriveOutPath] {
        auto* palace = dynamic_cast<World::Hotel::Hotels::Hotel_04_RovOvaraz*>(self->hotel.Get());
        if (palace && palace->parkingGarage) {
            palace->parkingGarage->AddGuestLeave([self, driveOut] { self->DriveAway(driveOut); });
        } else {
            self->DriveAway(driveOut);
        }
    };
    guest->SetPath(std::move(toParking), true);
}

void WanderingGuestCtl::LeaveByCarFromStreet() {
    const auto positions = hotel->GetEntityInfo().valetParkingPositions;
    guest->Show(true);
    GuestPath toCar(car->transform().position(), GuestMoveMood::neutral);
    std::shared_ptr<WanderingGuestCtl> self = shared_from_this();
    toCar.callbackAfterMove = [self, leave = positions.carLeaveValetPointPath] { self->DriveAway(leave); };
    guest->SetPath(std::move(toCar), true);
}

// The guest sits in the car where the car stands (a parked car comes out of the
// garage with its guest in it).
void WanderingGuestCtl::DriveAway(const std::vector<Platform::Vector3>& path) {
    // Time has passed since the route was chosen, for the walk and perhaps the garage's queue, so
    // view and car are tested again.
    if (!guest || !car) {
        Destroy();
        return;
    }
    car->gameObject().SetActive(true);
    guest->transform().SetPosition(car->transform().position());
    guest->BindCar(*car);
    guest->SetSpeed(carSpeed);
    guest->SetDrive();
    guest->SetPath(PathToEnd(path, std::nullopt), false);
}

void WanderingGuestCtl::LeaveHotelByTaxi() {
    auto* roZaze = dynamic_cast<World::Hotel::Hotels::Hotel_02_RoZaze*>(hotel.Get());
    if (!guest || !roZaze || !roZaze->taxi) {
        // Without a taxi the guest still leaves, happily on foot. Only a missing view or hotel
        // ends the route at once.
        if (guest && hotel) LeaveOnFoot(GuestMoveMood::happy);
        else Destroy();
        return;
    }
    std::shared_ptr<WanderingGuestCtl> self = shared_from_this();
    guest->Show(true);
    GuestPath path(roZaze->taxi->ChooseNextLeavePosition(self), GuestMoveMood::happy);
    // This callback does not destroy anything: the figure stays at its waiting spot until its
    // transport is dealt with.
    path.callbackAfterMove = [self] {
        Model::GameEvents::GameEvents<GuestReadyToLeaveOnTransportEvent>::Fire(
            GuestReadyToLeaveOnTransportEvent(self.get()));
    };
    guest->SetPath(std::move(path), true);
}

void WanderingGuestCtl::SetWait(Model::Director::GuestTimerState timerState) {
    if (guest) guest->SetWait(timerState);
}

void WanderingGuestCtl::Destroy() {
    // View and car are tested apart, since either may already be gone or, for the car, may never
    // have existed.
    if (guest) Platform::GameObject::Destroy(&guest->gameObject());
    if (car) Platform::GameObject::Destroy(&car->gameObject());
}

}  // namespace Model::Game
