/*
 * Declares the states in which a guest ends its stay, and the two that only side guests use. The
 * usual chain is CheckingOutState, ReceptionCheckOutState, PreLeaveHotelState, LeavingHotelState,
 * WanderingState. The check-out pair accepts fixed predecessors only, while the last three accept
 * any, since a guest can also leave early after a failure. What a state needs from the one before
 * it is passed to its constructor; the rest lives in the guest controller.
 */
#pragma once
// The last states of a guest: the walk to the check-out queue, the wait there,
// the leave animation, the hand-over to a wandering guest; and the side guest's
// walk to its seat and its end of orders.

#include "level/runtime/guests/states/GuestStayStates.h"

namespace Model::Game::Guest {

class CheckingOutState final : public GuestState {
public:
    using GuestState::GuestState;
    HOTEL_GUEST_STATE_NAME(CheckingOutState)
    std::optional<Model::Director::QueueOrderType> moveToQueueType() const override;
    bool CanTransitFrom(const GuestState* prev) const override;
    void Start() override;
    bool ExecuteTick() override;
    GuestQueue& GetGuestQueueOrFail() override;
};

class ReceptionCheckOutState final : public GuestState {
public:
    using GuestState::GuestState;
    HOTEL_GUEST_STATE_NAME(ReceptionCheckOutState)
    bool isQueueState() const override { return true; }
    bool hasVisibleTimer() const override { return true; }
    bool CanTransitFrom(const GuestState* prev) const override;
    void Start() override;
    bool ExecuteTick() override;
    void CheckOut(bool giveLike, int32_t coins, bool giveSmile) override;
    void ActivateInQueue() override;
    GuestQueue& GetGuestQueueOrFail() override;
};

class PreLeaveHotelState final : public GuestState {
public:
    // The queue may be null and is not owned. GameGuests holds the queues, so the pointer must
    // refer to one of them.
    PreLeaveHotelState(GuestCtl& guest, bool giveLike, int32_t coins, bool giveSmile, GuestQueue* queue)
        : GuestState(guest), giveLike(giveLike), coins(coins), giveSmile(giveSmile), queue(queue) {}
    HOTEL_GUEST_STATE_NAME(PreLeaveHotelState)
    bool CanTransitFrom(const GuestState*) const override { return true; }
    void Start() override;
    bool ExecuteTick() override { return true; }
    // The queue of the state it followed, still holding the guest's place.
    GuestQueue& GetGuestQueueOrFail() override;

    // Start shows these three as flying indicators, and only when the guest still has its
    // reception order on view.
    bool giveLike;
    int32_t coins;
    bool giveSmile;

private:
    GuestQueue* queue;
};

class LeavingHotelState final : public GuestState {
public:
    LeavingHotelState(GuestCtl& guest, World::Hotel::Characters::GuestMoveMood mood, bool byCar)
        : GuestState(guest), mood(mood), byCar(byCar) {}
    HOTEL_GUEST_STATE_NAME(LeavingHotelState)
    bool isLeavingOrPlanFinishedState() const override { return true; }
    bool CanTransitFrom(const GuestState*) const override { return true; }
    void Start() override;
    // Start does the whole hand-over in one call, so a tick has nothing left to do.
    bool ExecuteTick() override { return true; }

    World::Hotel::Characters::GuestMoveMood mood;
    bool byCar;
};

class WanderingState final : public GuestState {
public:
    using GuestState::GuestState;
    // With isGameState false, coroutines that test it after a wait stop instead of giving the
    // guest a new state. That is what ends a scene still running when the guest becomes a
    // wanderer.
    HOTEL_GUEST_STATE_NAME(WanderingState)
    bool isGameState() const override { return false; }
    bool CanTransitFrom(const GuestState*) const override { return true; }
    void Start() override {}
    bool ExecuteTick() override;
};

// It overrides no queue method, because a side guest goes from its spawn straight to its seat and
// waits in no line.
class MoveToHangoutPlaceState final : public GuestState {
public:
    using GuestState::GuestState;
    HOTEL_GUEST_STATE_NAME(MoveToHangoutPlaceState)
    bool CanTransitFrom(const GuestState* prev) const override;
    void Start() override;
    bool ExecuteTick() override;
};

class SideGuestNoMoreOrdersState final : public GuestState {
public:
    using GuestState::GuestState;
    // Counts as plan finished although the guest is still in the hotel. Code that asks
    // isLeavingOrPlanFinishedState must not take true to mean that the figure is gone.
    HOTEL_GUEST_STATE_NAME(SideGuestNoMoreOrdersState)
    bool isLeavingOrPlanFinishedState() const override { return true; }
    bool CanTransitFrom(const GuestState* prev) const override;
    void Start() override;
    bool ExecuteTick() override { return true; }
};

}  // namespace Model::Game::Guest
