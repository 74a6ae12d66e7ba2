/*
 * Walks Zidudi to the desk's check-in point, also at the end of the game once her view is reset,
 * and switches her working animation on or off.
 */
#include "level/runtime/heroes/ZidudiCtl.h"

#include "level/runtime/game/Game.h"
#include "scene/hotels/HotelObj.h"

namespace Model::Game {

void ZidudiCtl::MoveToInitialPoint() {
    // Without a hotel or a desk she stays where she is.
    if (!game.hotel || !game.hotel->receptionDesk) return;
    const World::Hotel::ReceptionDeskObj& desk = *game.hotel->receptionDesk;
    view->SetPath({desk.zidudiCheckInPoint->position()}, desk.zidudiCheckInDir);
}

void ZidudiCtl::EndGame() {
    obj->ResetState();
    MoveToInitialPoint();
}

void ZidudiCtl::SetSomethingMakingAnim(std::optional<float> time) {
    if (time) obj->SetSomethingMakingAnim(*time, World::Hotel::Characters::SomethingMakingType::action);
    else obj->StopSomethingMakingAnim();
}

}  // namespace Model::Game
