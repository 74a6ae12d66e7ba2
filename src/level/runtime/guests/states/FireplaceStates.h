#pragma once
// The route of a frozen guest: from its spawn it walks to the fireplace's queue,
// thaws there while the fire burns (its cold timer advances only then), and once
// thawed walks on to the reception like any guest.

#include "level/runtime/guests/GuestState.h"
#include "platform/async/Task.h"

namespace Model::Game::Guest {

class MoveToFireplaceState final : public GuestState {
public:
    using GuestState::GuestState;
    std::string name() const override { return "MoveToFireplaceState"; }
    std::optional<Model::Director::QueueOrderType> moveToQueueType() const override;
    bool CanTransitFrom(const GuestState* prev) const override;
    void Start() override;
    bool ExecuteTick() override;
    GuestQueue& GetGuestQueueOrFail() override;
};

class ThawingState final : public GuestState {
public:
    using GuestState::GuestState;
    std::string name() const override { return "ThawingState"; }
    bool isQueueState() const override { return true; }
    bool CanTransitFrom(const GuestState* prev) const override;
    void Start() override;
    bool ExecuteTick() override { return true; }
    void ActivateInQueue() override {}
    // The fire's seconds; the thaw progress lives in the view's cold timer.
    void SimpleTimerIncreaseTime(float delta) override;
    GuestQueue& GetGuestQueueOrFail() override;
};

class JustThawedState final : public GuestState {
public:
    using GuestState::GuestState;
    std::string name() const override { return "JustThawedState"; }
    bool CanTransitFrom(const GuestState* prev) const override;
    void Start() override;
    bool ExecuteTick() override { return true; }
    void ActivateInQueue() override {}
    GuestQueue& GetGuestQueueOrFail() override;

private:
    Platform::Task<void> LeaveFireplace();
};

}  // namespace Model::Game::Guest
