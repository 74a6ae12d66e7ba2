#pragma once
// A guest as the tick driver plays it: made from its plan on the plan's tick,
// spawned when its state allows, ticked until it is done. The guests' controller
// implements it; a level without one plays its guests unattended.

#include <functional>
#include <memory>

#include "level/planning/scenario/GuestPlan.h"
#include "level/planning/scenario/GuestSpecialOrder.h"
#include "platform/scene/Ref.h"

namespace Model::Game::Guest {
class GuestCtl;
}

namespace Model::Game {

class Game;

class LevelGuest {
public:
    virtual ~LevelGuest() = default;

    virtual const Model::Director::Scenario::GuestPlanPtr& plan() const = 0;
    virtual bool CanSpawn() const = 0;
    virtual void Spawn() = 0;
    // False once the guest is done with the level's ticks.
    virtual bool ExecuteTick() = 0;
    virtual bool isLeavingOrPlanFinishedState() const = 0;
    // The lose-reason highlight goes.
    virtual void ApplySecondChance() = 0;
    // Not awaited.
    virtual void ConfettiAction() = 0;
    // Leaves the level's logic; its figure walks on as a wandering guest.
    virtual void DestroyAndMakeWanderingGuest() = 0;
    // Whether the handle names this guest's controller (GuestToWandererEvent).
    virtual bool Is(const Platform::Ref<Guest::GuestCtl>& controller) const = 0;

    bool isSideGuest() const;
    bool isSleepCapsuleGuest() const;
};

inline bool LevelGuest::isSideGuest() const {
    return plan()->specialOrder == Model::Director::Scenario::GuestSpecialOrder::sideGuest;
}

inline bool LevelGuest::isSleepCapsuleGuest() const {
    return plan()->specialOrder == Model::Director::Scenario::GuestSpecialOrder::sleepCapsule;
}

using LevelGuestPtr = std::shared_ptr<LevelGuest>;
using LevelGuestFactory = std::function<LevelGuestPtr(Game& game, Model::Director::Scenario::GuestPlanPtr plan)>;

}  // namespace Model::Game
