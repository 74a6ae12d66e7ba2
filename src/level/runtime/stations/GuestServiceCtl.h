#pragma once
// A station where Zidudi serves the guest waiting at the head of its queue: the
// photo area, the souvenir rack and the show stage. Which guest waits is told by
// the guest's state; serving it hands the guest on to its next state.

#include <optional>
#include <string>

#include "level/planning/model/guests/QueueOrderType.h"
#include "level/runtime/stations/HeroEntityCtl.h"

namespace Model::Game::Guest {
class GuestCtl;
}

namespace Model::Game::Entities {

class GuestServiceCtl final : public HeroEntityCtl {
public:
    GuestServiceCtl(Game& game, Model::Director::EntityId entityId);

    // The queue kind whose head the station serves, and the name of the state in
    // which that guest waits for the hero.
    const std::optional<Model::Director::QueueOrderType> queueType;
    const std::string waitingState;
    const float workTime;

    float interactTime() const override { return workTime; }
    EntityPreInteractResult PreInteract() override;
    void PostInteract() override;

    Guest::GuestCtl* WaitingGuest() const;

private:
    Guest::GuestCtl* served = nullptr;
};

}  // namespace Model::Game::Entities
