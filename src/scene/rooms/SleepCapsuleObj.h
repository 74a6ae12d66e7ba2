#pragma once
// A sleep capsule of the hotel scene: a place used only for check-in, with the
// capsule upgrade it shows and the points where the guest lies and Zev cleans.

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
class SleepCapsuleCtl;
}

namespace World::Hotel::Rooms {

class SleepCapsuleObj : public Platform::Component {
public:
    Model::Director::Upgrades::UpgradeId upgradeId{};
    Platform::Ref<ClickableObj> clickableBox;  // may be empty
    Platform::Ref<Platform::Transform> guestPoint;
    Platform::Ref<Platform::Transform> cleaningPoint;  // may be empty
    std::optional<World::Core::Direction2D> guestDirInside;
    // What the place shows now.
    CheckinableLook look;

    int32_t id() const { return placeId; }
    void SetId(int32_t value) { placeId = value; }
    // The level takes the capsule's taps: each fires CheckinableClickedEvent with the controller.
    void Init(Model::Game::Game& game, Model::Game::Rooms::SleepCapsuleCtl& ctl);

    Platform::Vector3 guestPos() const { return guestPoint->position(); }
    // The zero vector without a cleaning point.
    Platform::Vector3 cleaningPos() const { return cleaningPoint ? cleaningPoint->position() : Platform::Vector3{}; }

private:
    int32_t placeId = 0;
};

}  // namespace World::Hotel::Rooms
