#pragma once
// The route of a guest who has its photo taken on the way out: after check-out it
// queues at the photo area under a patience timer until Zidudi takes the photo,
// then leaves happy; one left waiting too long walks out angry.

#include "level/runtime/guests/GuestState.h"
#include "scene/characters/GuestMoveMood.h"

namespace Model::Game::Guest {

class GoingToPhotoAreaState final : public GuestState {
public:
    GoingToPhotoAreaState(GuestCtl& guest, World::Hotel::Characters::GuestMoveMood mood) : GuestState(guest), mood(mood) {}
    std::string name() const override { return "GoingToPhotoAreaState"; }
    std::optional<Model::Director::QueueOrderType> moveToQueueType() const override;
    bool CanTransitFrom(const GuestState*) const override { return true; }
    void Start() override;
    bool ExecuteTick() override;
    GuestQueue& GetGuestQueueOrFail() override;

    World::Hotel::Characters::GuestMoveMood mood;
};

class AtPhotoAreaState final : public GuestState {
public:
    using GuestState::GuestState;
    std::string name() const override { return "AtPhotoAreaState"; }
    bool isQueueState() const override { return true; }
    bool hasVisibleTimer() const override { return true; }
    bool CanTransitFrom(const GuestState* prev) const override;
    void Start() override;
    bool ExecuteTick() override;
    void ActivateInQueue() override;
    void CompleteOrder(bool giveLike, int32_t coins) override;
    GuestQueue& GetGuestQueueOrFail() override;
};

}  // namespace Model::Game::Guest
