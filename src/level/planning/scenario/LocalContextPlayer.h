#pragma once
// Plays an action's wait steps on a context tick by tick, running the
// background acts that were started with the action on every tick.

#include <vector>

#include "level/planning/model/context/ContextPlayer.h"

namespace Model::Director::Scenario {

class LocalContextPlayer final : public ContextPlayer {
public:
    // The player keeps its own list of the acts; the acts themselves stay shared.
    LocalContextPlayer(MutableContext& ctx, std::vector<BackgroundActPtr> bgActions);

    MutableContext& ctx() const override { return *ctx_; }
    // OnStart, then as many ticks as the step's time (read after OnStart), then OnFinish.
    void Play(const Tools::WaitState& waitState) override;
    // Each wait step in turn; a null step is skipped, and a nested sequence is
    // refused with "Unknown action to yield" (an invalid-operation error) at the
    // point it is reached, after the steps before it have played. A null
    // sequence plays nothing.
    void Play(StepSequence steps) override;
    void PlayZevIdle(const Tools::WaitState& waitState, ActResult& actResult) override;

    const std::vector<BackgroundActPtr>& bgActions() const { return bgActions_; }

private:
    // The acts see the tick before the clock moves; an act that answers false is
    // dropped after every act has run.
    void ExecuteTick();

    MutableContext* ctx_;
    std::vector<BackgroundActPtr> bgActions_;
    std::vector<const BackgroundAct*> finished;
};

}  // namespace Model::Director::Scenario
