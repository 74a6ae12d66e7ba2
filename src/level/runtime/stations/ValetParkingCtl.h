#pragma once
// The valet parking: Zev takes the car of the guest waiting at the valet point,
// which pays the parking's price whatever its timer shows, with a like only while
// it is green, and drives the car into the garage.

#include "level/runtime/stations/HeroEntityCtl.h"
#include "platform/scene/Ref.h"

namespace World::Hotel::Entities {
class ValetParkingObj;
}

namespace Model::Game::Guest {
class GuestCtl;
}

namespace Model::Game::Entities {

class ValetParkingCtl final : public ZevEntityCtl {
public:
    ValetParkingCtl(Game& game, Model::Director::EntityId entityId, World::Hotel::Entities::ValetParkingObj* view);

    Platform::Ref<World::Hotel::Entities::ValetParkingObj> obj;

    float interactTime() const override { return 0; }
    // custom when a guest waits at the valet point, else noGuest.
    EntityPreInteractResult PreInteract() override;
    // The guest is served, then Zev parks its car; the car counts as parked only
    // when the level still plays at the end.
    Platform::Task<void> CustomInteract() override;

private:
    Guest::GuestCtl* WaitingGuest() const;
};

}  // namespace Model::Game::Entities
