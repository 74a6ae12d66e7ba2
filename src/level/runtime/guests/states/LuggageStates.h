#pragma once
// The route of a guest with luggage: after check-in it drops its bag at the
// luggage rack and walks on to its room; in the room it waits, without a timer,
// until Zev has brought the bag, which counts as its first order.

#include "common/ItemId.h"
#include "level/runtime/guests/GuestState.h"
#include "platform/async/Task.h"
#include "scene/characters/GuestMoveMood.h"

namespace Model::Game::Guest {

class GoingToLuggageRackCheckInState final : public GuestState {
public:
    GoingToLuggageRackCheckInState(GuestCtl& guest, World::Hotel::Characters::GuestMoveMood mood)
        : GuestState(guest), mood(mood) {}
    std::string name() const override { return "GoingToLuggageRackCheckInState"; }
    bool CanTransitFrom(const GuestState* prev) const override;
    void Start() override;
    bool ExecuteTick() override;

    World::Hotel::Characters::GuestMoveMood mood;
    bool inDroppingBagState = false;

private:
    Platform::Task<void> DropBag();
};

class WaitForLuggageState final : public GuestState {
public:
    using GuestState::GuestState;
    std::string name() const override { return "WaitForLuggageState"; }
    bool CanTransitFrom(const GuestState* prev) const override;
    void Start() override;
    bool ExecuteTick() override { return true; }
    void CompleteOrder(bool giveLike, int32_t coins) override;

private:
    Platform::Task<void> TakeBag(Model::Director::ItemId itemId);
};

}  // namespace Model::Game::Guest
