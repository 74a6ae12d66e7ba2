#pragma once
// A guest figure that has left the level's logic: it only walks (or drives) out of
// the hotel and then destroys its view.

#include <memory>

#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "scene/characters/GuestObj.h"

namespace World::Hotel::Hotels {
class HotelObj;
}

namespace Model::Game::Guest {
class GuestMoveScenario;
}

namespace Model::Game {

class WanderingGuestCtl final : public Platform::Object, public std::enable_shared_from_this<WanderingGuestCtl> {
public:
    WanderingGuestCtl(World::Hotel::Hotels::HotelObj* hotel, World::Hotel::Characters::GuestObj* guest);

    Platform::Ref<World::Hotel::Hotels::HotelObj> hotel;
    Platform::Ref<World::Hotel::Characters::GuestObj> guest;

    // To a random leave point of the hotel: on foot, or by the side guest's leave
    // script when given (by car the same, until the hotel's cars drive guests out).
    void LeaveHotel(World::Hotel::Characters::GuestMoveMood mood, bool byCar,
                    std::shared_ptr<Guest::GuestMoveScenario> leaveScenario = nullptr);
    void SetWait(Model::Director::GuestTimerState timerState);
    void Destroy();
};

}  // namespace Model::Game
