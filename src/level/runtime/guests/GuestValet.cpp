/*
 * Switches a valet guest between riding and walking, keeping the flag, the car's binding and the
 * view's speed in step.
 */
#include "level/runtime/guests/GuestValet.h"

#include "level/planning/model/timings/Timings.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/guests/GuestCtl.h"

namespace Model::Game::Guest {

void GuestValet::GetInTheCar() {
    inTheCar = true;
    GuestObj* view = guest.obj.Get();
    if (!view) return;
    if (car) view->BindCar(*car);
    view->SetSpeed(guest.game.cs->timings().guestCarSpeed());
    view->SetDrive();
}

void GuestValet::GetOutOfTheCar() {
    inTheCar = false;
    // Comes before the view check, so the car is released even when the guest's view is gone.
    if (car) car->BindTo(nullptr);
    GuestObj* view = guest.obj.Get();
    if (!view) return;
    view->SetSpeed(guest.game.cs->timings().guestSpeed());
    view->SetPose(World::Hotel::Characters::GuestPose::standing);
}

}  // namespace Model::Game::Guest
