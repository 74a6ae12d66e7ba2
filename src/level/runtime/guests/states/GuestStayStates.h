/*
 * Splits a guest's stay into one class per phase, all built on GuestState and bound to a single
 * guest. CanTransitFrom decides which previous state is accepted, Start does the entry work and
 * ExecuteTick the recurring work. A switch replaces the state object, so what a phase needs from
 * the one before it, such as the room, the mood or the cooldown, comes in through its constructor.
 * Steps that take time are declared as tasks that run beside the ticks.
 */
#pragma once
// The states of a guest from its appearance to the end of its stay: spawning, the
// walk to the check-in queue, the wait there, the check-in, the walk to its room
// or capsule, resting, ordering and sleeping.

#include "common/ItemId.h"
#include "level/runtime/guests/GuestState.h"
#include "platform/async/Task.h"
#include "scene/characters/GuestMoveMood.h"

namespace Model::Game::Guest {

// Stringizes its argument, so HOTEL_GUEST_STATE_NAME(OrderingState) makes name() return
// "OrderingState". Nothing checks the argument against the enclosing class, so rename both
// together.
#define HOTEL_GUEST_STATE_NAME(Name) \
    std::string name() const override { return #Name; }

// Accepts only a null predecessor, so a guest that already has a state cannot return here. Start
// is empty; the work sits in CanSpawn and Spawn.
class SpawningState final : public GuestState {
public:
    using GuestState::GuestState;
    HOTEL_GUEST_STATE_NAME(SpawningState)
    bool CanTransitFrom(const GuestState* prev) const override { return prev == nullptr; }
    void Start() override {}
    // Ticking a guest that has not spawned counts as an error. Fail must not return, as no return
    // statement follows it in this bool function.
    bool ExecuteTick() override { Fail("ExecuteTick"); }
    bool CanSpawn() override;
    void Spawn() override;
};

class MoveToCheckInState final : public GuestState {
public:
    using GuestState::GuestState;
    HOTEL_GUEST_STATE_NAME(MoveToCheckInState)
    std::optional<Model::Director::QueueOrderType> moveToQueueType() const override;
    bool CanTransitFrom(const GuestState* prev) const override;
    void Start() override;
    bool ExecuteTick() override;
    GuestQueue& GetGuestQueueOrFail() override;
};

// Reports itself as a queue state with a visible timer; the walk before it overrides neither.
class ReceptionCheckInState final : public GuestState {
public:
    using GuestState::GuestState;
    HOTEL_GUEST_STATE_NAME(ReceptionCheckInState)
    bool isQueueState() const override { return true; }
    bool hasVisibleTimer() const override { return true; }
    bool CanTransitFrom(const GuestState* prev) const override;
    void Start() override;
    bool ExecuteTick() override;
    void ActivateInQueue() override;
    GuestQueue& GetGuestQueueOrFail() override;
};

// Carries the result of the check-in as plain values fixed at construction. The luggage rack and
// souvenir rack walks accept only this state as their predecessor.
class CheckingInState final : public GuestState {
public:
    CheckingInState(GuestCtl& guest, int32_t roomId, bool giveLike, bool giveThanks, int32_t coins)
        : GuestState(guest), roomId(roomId), giveLike(giveLike), giveThanks(giveThanks), coins(coins) {}
    HOTEL_GUEST_STATE_NAME(CheckingInState)
    bool CanTransitFrom(const GuestState* prev) const override;
    void Start() override;
    // A tick changes nothing here, so the switch to the next state cannot come from polling.
    bool ExecuteTick() override { return true; }

    int32_t roomId;
    bool giveLike;
    bool giveThanks;
    int32_t coins;
};

class GoingToRoomOrCapsuleState final : public GuestState {
public:
    GoingToRoomOrCapsuleState(GuestCtl& guest, World::Hotel::Characters::GuestMoveMood mood)
        : GuestState(guest), mood(mood) {}
    HOTEL_GUEST_STATE_NAME(GoingToRoomOrCapsuleState)
    bool CanTransitFrom(const GuestState* prev) const override;
    void Start() override;
    bool ExecuteTick() override;

    // Chosen by whoever starts the walk: the souvenir route passes happy, neutral or angry, the
    // luggage route hands on its own mood.
    World::Hotel::Characters::GuestMoveMood mood;
};

// Accepts any predecessor, null included. WaitForLuggageState in turn accepts only this state
// before it.
class OccupiedState final : public GuestState {
public:
    OccupiedState(GuestCtl& guest, int32_t cooldown) : GuestState(guest), cooldown(cooldown) {}
    HOTEL_GUEST_STATE_NAME(OccupiedState)
    bool CanTransitFrom(const GuestState*) const override { return true; }
    void Start() override;
    bool ExecuteTick() override;
    void PlayAngryInPlaceAnim() override;

    int32_t cooldown;

private:
    bool waitsForLuggage = false;
    Platform::Task<void> AngryInPlace();
};

class OrderingState final : public GuestState {
public:
    using GuestState::GuestState;
    HOTEL_GUEST_STATE_NAME(OrderingState)
    bool hasVisibleTimer() const override { return true; }
    bool CanTransitFrom(const GuestState* prev) const override;
    void Start() override;
    bool ExecuteTick() override;
    void CompleteOrder(bool giveLike, int32_t coins) override;
    void AnimateGuestAfterTimerState() override;

private:
    Platform::Task<void> TakeItem(Model::Director::ItemId itemId, bool inRoom);
};

class SleepingState final : public GuestState {
public:
    using GuestState::GuestState;
    HOTEL_GUEST_STATE_NAME(SleepingState)
    bool CanTransitFrom(const GuestState* prev) const override;
    void Start() override;
    bool ExecuteTick() override;
};

class SleepInCapsuleState final : public GuestState {
public:
    using GuestState::GuestState;
    HOTEL_GUEST_STATE_NAME(SleepInCapsuleState)
    bool CanTransitFrom(const GuestState* prev) const override;
    void Start() override;
    // The tick is idle; elapsed time reaches this state through SimpleTimerIncreaseTime instead.
    bool ExecuteTick() override { return true; }
    void SimpleTimerIncreaseTime(float delta) override;

    bool climbsOutOfTheCapsule = false;

private:
    Platform::Task<void> ClimbOut();
};

}  // namespace Model::Game::Guest
