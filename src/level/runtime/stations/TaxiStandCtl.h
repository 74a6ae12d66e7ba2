#pragma once
// The taxi stand: Zidudi calls a taxi for the guest waiting at the head of its
// queue, which pays the taxi's price whatever its timer shows, with a like only
// while it is green.

#include "level/planning/model/guests/QueueOrderType.h"
#include "level/runtime/stations/HeroEntityCtl.h"

namespace Model::Game::Guest {
class GuestCtl;
}

namespace Model::Game::Entities {

class TaxiStandCtl final : public ZidudiEntityCtl {
public:
    TaxiStandCtl(Game& game, Model::Director::EntityId entityId);

    Model::Director::QueueOrderType QueueOrderType() const;
    float interactTime() const override { return callTime; }
    // ok when a guest waits at the head of the taxi queue, else noGuest.
    EntityPreInteractResult PreInteract() override;
    void PostInteract() override;

private:
    // One second, halved by the time booster.
    float callTime;
    Guest::GuestCtl* WaitingGuest() const;
};

}  // namespace Model::Game::Entities
