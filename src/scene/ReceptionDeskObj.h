#pragma once
// The reception desk: its tier objects (exactly the one of the reception's tier is
// active), where Zidudi stands to check guests in and out, and the optional tap
// targets of its two sides.

#include <vector>

#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "scene/core/Direction2D.h"
#include "scene/views/ClickableObj.h"
#include "scene/views/UpgradeEffect.h"

namespace Platform {
class SpriteRenderer;
}

namespace Model::Game {
class Game;
}

namespace World::Hotel {

class ReceptionDeskObj : public Platform::Component {
public:
    std::vector<Platform::Ref<Platform::GameObject>> tiers;             // entries may be empty
    std::vector<Platform::Ref<Platform::SpriteRenderer>> upgradeMasks;  // may be shorter than tiers
    View::Components::Fx::UpgradeEntityEffectConfig upgradeEntityEffectConfig;
    Platform::Ref<Platform::Transform> zidudiCheckInPoint;
    World::Core::Direction2D zidudiCheckInDir = World::Core::Direction2D::right;
    Platform::Ref<Platform::Transform> zidudiCheckOutPoint;
    Platform::Ref<ClickableObj> checkInClickableBox;   // may be empty
    Platform::Ref<ClickableObj> checkOutClickableBox;  // may be empty

    // The level takes the taps of the boxes the desk has: check-in and check-out
    // steps for Zidudi.
    void Init(Model::Game::Game& game);
    // Shows exactly the tier object of the tier, leaving missing entries alone.
    void SetTier(int tier);
    Platform::Task<void> RunUpgradeEffect(UpgradeEffect& effect, int fromTier, int toTier);
};

}  // namespace World::Hotel
