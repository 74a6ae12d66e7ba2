#pragma once
// The taxi route of a guest who leaves by taxi: the walk to the taxi stand's
// queue, the wait there until Zidudi calls a taxi (or the patience runs out), and
// the walk to a waiting spot, from which the taxi takes the guest.

#include "level/runtime/guests/states/GuestStayStates.h"

namespace Model::Game::Guest {

class GoingToTaxiStandState final : public GuestState {
public:
    GoingToTaxiStandState(GuestCtl& guest, World::Hotel::Characters::GuestMoveMood mood) : GuestState(guest), mood(mood) {}
    HOTEL_GUEST_STATE_NAME(GoingToTaxiStandState)
    std::optional<Model::Director::QueueOrderType> moveToQueueType() const override;
    bool CanTransitFrom(const GuestState*) const override { return true; }
    void Start() override;
    bool ExecuteTick() override;
    GuestQueue& GetGuestQueueOrFail() override;

    World::Hotel::Characters::GuestMoveMood mood;
};

class AtTaxiStandState final : public GuestState {
public:
    using GuestState::GuestState;
    HOTEL_GUEST_STATE_NAME(AtTaxiStandState)
    bool isQueueState() const override { return true; }
    bool hasVisibleTimer() const override { return true; }
    bool CanTransitFrom(const GuestState* prev) const override;
    void Start() override;
    bool ExecuteTick() override;
    void ActivateInQueue() override;
    // The taxi is called: the guest leaves the queue for its waiting spot.
    void CompleteOrder(bool giveLike, int32_t coins) override;
    GuestQueue& GetGuestQueueOrFail() override;
};

class GoingToTransportLeavePointState final : public GuestState {
public:
    // The guest counts as gone this many ticks after its taxi was called.
    static constexpr int32_t leaveTicks = 50;

    using GuestState::GuestState;
    HOTEL_GUEST_STATE_NAME(GoingToTransportLeavePointState)
    bool isLeavingOrPlanFinishedState() const override;
    bool CanTransitFrom(const GuestState* prev) const override;
    void Start() override;
    bool ExecuteTick() override { return true; }

private:
    Platform::Task<void> LeaveLater();
};

}  // namespace Model::Game::Guest
