#pragma once
// The route of a guest who buys a souvenir on its way to the room: after check-in
// it queues at the souvenir rack under a patience timer until Zidudi sells it one;
// served or not, it then walks on to its room.

#include "level/runtime/guests/GuestState.h"
#include "platform/async/Task.h"
#include "scene/characters/GuestMoveMood.h"

namespace Model::Game::Guest {

class GoingToSouvenirRackCheckInState final : public GuestState {
public:
    GoingToSouvenirRackCheckInState(GuestCtl& guest, World::Hotel::Characters::GuestMoveMood mood)
        : GuestState(guest), mood(mood) {}
    std::string name() const override { return "GoingToSouvenirRackCheckInState"; }
    std::optional<Model::Director::QueueOrderType> moveToQueueType() const override;
    bool CanTransitFrom(const GuestState* prev) const override;
    void Start() override;
    bool ExecuteTick() override;
    GuestQueue& GetGuestQueueOrFail() override;

    World::Hotel::Characters::GuestMoveMood mood;
};

class AtSouvenirRackCheckInState final : public GuestState {
public:
    using GuestState::GuestState;
    std::string name() const override { return "AtSouvenirRackCheckInState"; }
    bool isQueueState() const override { return true; }
    bool hasVisibleTimer() const override { return true; }
    bool CanTransitFrom(const GuestState* prev) const override;
    void Start() override;
    bool ExecuteTick() override;
    void ActivateInQueue() override;
    void CompleteOrder(bool giveLike, int32_t coins) override;
    GuestQueue& GetGuestQueueOrFail() override;
};

class AtSouvenirRackCheckInFailedState final : public GuestState {
public:
    using GuestState::GuestState;
    std::string name() const override { return "AtSouvenirRackCheckInFailedState"; }
    bool CanTransitFrom(const GuestState* prev) const override;
    void Start() override;
    bool ExecuteTick() override { return true; }
    GuestQueue& GetGuestQueueOrFail() override;

private:
    Platform::Task<void> WalkOnAngry();
};

}  // namespace Model::Game::Guest
