#pragma once
// The fireplace: Zidudi lights it with a log from the firebox, and while it burns
// the frozen guests in its queue thaw.

#include "level/runtime/stations/ItemUseCtls.h"
#include "level/runtime/stations/TimedStationCtl.h"

namespace Model::Game::Entities {

class FireplaceCtl final : public TimedStationCtl {
public:
    FireplaceCtl(Game& game, Model::Director::EntityId entityId, StockpileCtl& stockpile);

    StockpileCtl& stockpile;
    float fireplaceFiredTime = 0;

    void Reset() override;
    EntityPreInteractResult PreInteract() override;

private:
    void OnUse() override { Trigger(LevelTriggerIds::fireplaceFired); }
    void OnWorkStart() override { fireplaceFiredTime = 0; }
    void OnWork(float seconds) override;
    void OnWorkEnd() override;
    void VisitQueue(const std::function<void(Guest::GuestCtl&)>& visitor) const;
};

class SleepCapsuleButtonCtl final : public TimedStationCtl {
public:
    SleepCapsuleButtonCtl(Game& game, Model::Director::EntityId entityId);

    EntityPreInteractResult PreInteract() override { return EntityPreInteractResult::ok; }
    // The guests of the occupied capsules, in place order.
    std::vector<Guest::GuestCtl*> CapsuleGuests() const;

private:
    void OnUse() override { Trigger(LevelTriggerIds::fireplaceFired); }
    void OnWorkStart() override;
    void OnWork(float seconds) override;
    void OnWorkEnd() override;
};

}  // namespace Model::Game::Entities
