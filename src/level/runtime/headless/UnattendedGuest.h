#pragma once
// A guest of the plan that nobody serves: it walks from the spawn point to where it
// waits (the check-in queue, or a side guest's order place), waits out its
// patience there, fails and leaves. The level plays its guests this way until the
// guests' controller is installed, so a level without input plays to its end.

#include <optional>

#include "level/planning/model/guests/GuestTimer.h"
#include "level/runtime/game/LevelGuest.h"
#include "level/runtime/guests/GuestOrderFailContext.h"

namespace Model::Game {

class UnattendedGuest final : public LevelGuest {
public:
    UnattendedGuest(Game& game, Model::Director::Scenario::GuestPlanPtr plan);

    const Model::Director::Scenario::GuestPlanPtr& plan() const override { return plan_; }
    bool CanSpawn() const override { return true; }
    void Spawn() override;
    bool ExecuteTick() override;
    bool isLeavingOrPlanFinishedState() const override { return leaving; }
    void ApplySecondChance() override {}
    void ConfettiAction() override {}
    void DestroyAndMakeWanderingGuest() override { leaving = true; }
    bool Is(const Platform::Ref<Guest::GuestCtl>&) const override { return false; }

    Guest::GuestOrderFailContext failContext() const { return context; }

private:
    Game& game;
    Model::Director::Scenario::GuestPlanPtr plan_;
    Guest::GuestOrderFailContext context;
    int32_t arrivalTick = 0;
    std::optional<Model::Director::GuestTimer> patience;
    bool leaving = false;
};

}  // namespace Model::Game
