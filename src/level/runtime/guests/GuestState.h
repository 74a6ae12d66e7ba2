#pragma once
// The base of every state of a guest: which calls a state supports (the others
// fail with "Invalid GuestState in {state}.{operation}"), which state may follow
// which, and the reactions every state shares.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "level/planning/model/guests/QueueOrderType.h"

namespace Model::GameEvents::Events {
class GuestQueueTailUpdateEvent;
}

namespace Model::Game {
class GuestQueue;
}

namespace Model::Game::Guest {

class GuestCtl;

class GuestState {
public:
    explicit GuestState(GuestCtl& guest) : guest(guest) {}
    virtual ~GuestState() = default;

    GuestCtl& guest;

    // The class name, for messages.
    virtual std::string name() const = 0;

    virtual bool isGameState() const { return true; }
    virtual bool isQueueState() const { return false; }
    virtual bool hasVisibleTimer() const { return false; }
    virtual bool isLeavingOrPlanFinishedState() const { return false; }
    virtual std::optional<Model::Director::QueueOrderType> moveToQueueType() const { return std::nullopt; }

    // Whether this state may follow prev (null for the very first state).
    virtual bool CanTransitFrom(const GuestState* prev) const = 0;
    virtual void Start() = 0;
    // False asks the tick driver to stop ticking the guest.
    virtual bool ExecuteTick() = 0;
    virtual bool CanSpawn();
    virtual void Spawn();
    virtual void CheckOut(bool giveLike, int32_t coins, bool giveSmile);
    virtual void CompleteOrder(bool giveLike, int32_t coins);
    virtual void ActivateInQueue();
    virtual void SimpleTimerIncreaseTime(float delta);
    virtual void ValetParkingCarAccepted(bool giveLike, int32_t coins);
    virtual void PlayAngryInPlaceAnim() {}
    virtual GuestQueue& GetGuestQueueOrFail();
    virtual void AnimateGuestAfterTimerState();
    void OnGuestQueueTailUpdateEvent(const Model::GameEvents::Events::GuestQueueTailUpdateEvent& ev);

protected:
    [[noreturn]] void Fail(const char* operation) const;
};

using GuestStatePtr = std::shared_ptr<GuestState>;

// Whether the state is of the class or of one derived from it.
template <class State>
bool Is(const GuestState* state) {
    return dynamic_cast<const State*>(state) != nullptr;
}

}  // namespace Model::Game::Guest
