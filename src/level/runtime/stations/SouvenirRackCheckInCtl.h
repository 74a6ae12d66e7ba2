#pragma once
// The souvenir rack: Zidudi sells a souvenir to the guest at the head of its
// queue on that guest's way from the check-in to its room.

#include "level/planning/model/guests/QueueOrderType.h"
#include "level/runtime/stations/HeroEntityCtl.h"

namespace Model::Game::Guest {
class GuestCtl;
}

namespace Model::Game::Entities {

class SouvenirRackCheckInCtl final : public ZidudiEntityCtl {
public:
    SouvenirRackCheckInCtl(Game& game, Model::Director::EntityId entityId);

    Model::Director::QueueOrderType QueueOrderType() const;
    float interactTime() const override { return sellTime; }
    EntityPreInteractResult PreInteract() override;
    // Serves whoever waits at the head when the sale is done, if anyone.
    void PostInteract() override;
    // The guest at the head of the souvenir queue when it waits to buy.
    Guest::GuestCtl* WaitingGuest() const;

private:
    float sellTime;
};

}  // namespace Model::Game::Entities
