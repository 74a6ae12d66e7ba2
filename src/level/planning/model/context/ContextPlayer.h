#pragma once
// Runs an action's wait steps against a context, tick by tick.

#include "level/planning/model/context/PlanningTypes.h"

namespace Model::Director {

class ContextPlayer {
public:
    virtual ~ContextPlayer() = default;

    virtual MutableContext& ctx() const = 0;
    virtual void Play(const Tools::WaitState& waitState) = 0;
    virtual void Play(StepSequence steps) = 0;
    // A wait during which Zev stands idle; its ticks are added to the result.
    virtual void PlayZevIdle(const Tools::WaitState& waitState, ActResult& actResult) = 0;
};

}  // namespace Model::Director
