#pragma once
// The fireplace: Zidudi lights it with a log from the firebox, and while it burns
// the frozen guests in its queue thaw.

#include "level/runtime/stations/ItemUseCtls.h"
#include "level/runtime/stations/TimedStationCtl.h"
#include "platform/scene/Ref.h"
#include "scene/entities/FireplaceObj.h"

namespace Model::Game::Entities {

class FireplaceCtl final : public TimedStationCtl {
public:
    // The view may be missing (a scene without it shows nothing).
    FireplaceCtl(Game& game, Model::Director::EntityId entityId, StockpileCtl& stockpile,
                 World::Hotel::Entities::FireplaceObj* view);

    StockpileCtl& stockpile;
    Platform::Ref<World::Hotel::Entities::FireplaceObj> obj;
    // Seconds the current fire has burned, relightings included.
    float fireplaceFiredTime = 0;

    void Reset() override;
    EntityPreInteractResult PreInteract() override;

private:
    void OnUse() override;
    void OnWorkStart() override;
    void OnWork(float seconds) override;
    void OnWorkEnd() override;
    void VisitQueue(const std::function<void(Guest::GuestCtl&)>& visitor) const;
    // The achievement of a fire that went out, when it burned at all.
    void FireplaceOut();
};

}  // namespace Model::Game::Entities
