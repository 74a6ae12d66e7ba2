#pragma once
// The reception desk: where Zidudi stands to check guests in and out, and the
// optional tap targets of its two sides.

#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "scene/core/Direction2D.h"
#include "scene/views/ClickableObj.h"

namespace Model::Game {
class Game;
}

namespace World::Hotel {

class ReceptionDeskObj : public Platform::Component {
public:
    Platform::Ref<Platform::Transform> zidudiCheckInPoint;
    World::Core::Direction2D zidudiCheckInDir = World::Core::Direction2D::right;
    Platform::Ref<Platform::Transform> zidudiCheckOutPoint;
    Platform::Ref<ClickableObj> checkInClickableBox;   // may be empty
    Platform::Ref<ClickableObj> checkOutClickableBox;  // may be empty

    // The level takes the taps of the boxes the desk has: check-in and check-out
    // steps for Zidudi.
    void Init(Model::Game::Game& game);
};

}  // namespace World::Hotel
