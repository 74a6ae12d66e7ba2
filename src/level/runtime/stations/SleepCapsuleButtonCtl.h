#pragma once
// The sleep-capsule button: Zidudi presses it to power every capsule of the level
// for a while; guests sleep, and their sleep timers run, only in powered capsules.

#include <vector>

#include "level/runtime/stations/TimedStationCtl.h"
#include "platform/scene/Ref.h"
#include "scene/entities/SleepCapsuleButtonObj.h"

namespace Model::Game::Rooms {
class SleepCapsuleCtl;
}

namespace Model::Game::Entities {

class SleepCapsuleButtonCtl final : public TimedStationCtl {
public:
    // Built after the level's check-in places; the view may be missing.
    SleepCapsuleButtonCtl(Game& game, Model::Director::EntityId entityId, World::Hotel::Entities::SleepCapsuleButtonObj* view);

    Platform::Ref<World::Hotel::Entities::SleepCapsuleButtonObj> obj;
    // The level's capsules, in place order.
    std::vector<Rooms::SleepCapsuleCtl*> capsules;

    void Reset() override;
    void Start() override;
    EntityPreInteractResult PreInteract() override { return EntityPreInteractResult::ok; }
    // The guests of the occupied capsules, in place order.
    std::vector<Guest::GuestCtl*> CapsuleGuests() const;

private:
    void OnUse() override;
    void OnWorkStart() override;
    void OnWork(float seconds) override;
    void OnWorkEnd() override;
    void SetPower(bool power);
};

}  // namespace Model::Game::Entities
