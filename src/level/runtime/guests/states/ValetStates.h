#pragma once
// The arrival of a guest by car: the drive to the valet point, and the wait there
// until Zev takes the car (or the patience runs out and the guest drives away).

#include "level/runtime/guests/states/GuestStayStates.h"
#include "platform/math/Vector.h"

namespace Model::Game::Guest {

class DriveToValetPointState final : public GuestState {
public:
    DriveToValetPointState(GuestCtl& guest, Platform::Vector3 spawnPos) : GuestState(guest), spawnPos(spawnPos) {}
    HOTEL_GUEST_STATE_NAME(DriveToValetPointState)
    bool CanTransitFrom(const GuestState* prev) const override { return Is<SpawningState>(prev); }
    void Start() override;
    bool ExecuteTick() override;
    GuestQueue& GetGuestQueueOrFail() override;

    Platform::Vector3 spawnPos;
};

class AtValetPointState final : public GuestState {
public:
    using GuestState::GuestState;
    HOTEL_GUEST_STATE_NAME(AtValetPointState)
    bool isQueueState() const override { return true; }
    bool hasVisibleTimer() const override { return true; }
    std::optional<Model::Director::QueueOrderType> moveToQueueType() const override;
    bool CanTransitFrom(const GuestState* prev) const override;
    void Start() override;
    bool ExecuteTick() override;
    void ActivateInQueue() override {}
    // Zev takes the car: the guest walks on to the reception.
    void ValetParkingCarAccepted(bool giveLike, int32_t coins) override;
    GuestQueue& GetGuestQueueOrFail() override;
};

}  // namespace Model::Game::Guest
