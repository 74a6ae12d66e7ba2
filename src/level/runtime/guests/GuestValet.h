#pragma once
// The valet part of a guest: the car with driver in which a valet guest arrives
// (none for the others), whether the guest rides in it, and whether Zev has
// parked it in the garage.

#include "platform/scene/Ref.h"
#include "scene/transport/CarWithDriverObj.h"

namespace Model::Game::Guest {

class GuestCtl;

class GuestValet {
public:
    explicit GuestValet(GuestCtl& guest) : guest(guest) {}

    GuestCtl& guest;
    Platform::Ref<World::Hotel::Transport::CarWithDriverObj> car;
    // The guest's walks then take the car's speed.
    bool inTheCar = false;
    bool carWasParkedInGarage = false;

    // The car follows the guest's view, which drives at the car's speed.
    void GetInTheCar();
    // The car stays where it is; the guest walks on at its own speed, standing.
    void GetOutOfTheCar();
};

}  // namespace Model::Game::Guest
