#pragma once
// A guest room of the hotel scene: the room upgrade it shows, the points where the
// guest stays, Zev cleans and Zev serves from either side, and its tap target.

#include <cstdint>
#include <optional>

#include "common/UpgradeId.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "scene/core/Direction2D.h"
#include "scene/rooms/CheckinableLook.h"
#include "scene/views/ClickableObj.h"

namespace Model::Game {
class Game;
}
namespace Model::Game::Rooms {
class RoomCtl;
}

namespace World::Hotel::Rooms {

class RoomObj : public Platform::Component {
public:
    Model::Director::Upgrades::UpgradeId upgradeId{};
    Platform::Ref<ClickableObj> clickableBox;  // may be empty
    Platform::Ref<Platform::Transform> guestPoint;
    Platform::Ref<Platform::Transform> cleaningPoint;  // may be empty
    Platform::Ref<Platform::Transform> leftDeliveryPoint;
    Platform::Ref<Platform::Transform> rightDeliveryPoint;
    // The facing of a guest inside the room.
    std::optional<World::Core::Direction2D> guestDirInside;
    // What the place shows now.
    CheckinableLook look;

    // The place id the hotel gives the room.
    int32_t id() const { return placeId; }
    void SetId(int32_t value) { placeId = value; }
    // The level takes the room's taps for as long as its handlers live: each fires
    // CheckinableClickedEvent with the controller.
    void Init(Model::Game::Game& game, Model::Game::Rooms::RoomCtl& ctl);

    Platform::Vector3 guestPos() const { return guestPoint->position(); }
    // The zero vector without a cleaning point.
    Platform::Vector3 cleaningPos() const { return cleaningPoint ? cleaningPoint->position() : Platform::Vector3{}; }
    Platform::Vector3 leftDeliveryPos() const { return leftDeliveryPoint->position(); }
    Platform::Vector3 rightDeliveryPos() const { return rightDeliveryPoint->position(); }

private:
    int32_t placeId = 0;
};

}  // namespace World::Hotel::Rooms
